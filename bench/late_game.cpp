// What a late-game frame costs, beside the same scene on a fresh save (the baseline, measured
// in the same run): every scene of the late-game fixture (bench/late_game.hpp), stepped
// headless (the step alone, and the step with its draw list) and drawn offscreen by the window
// backend (the software renderer, or the one SDL_RENDER_DRIVER names), each with its
// allocations per frame.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/late_game.hpp"
#include "bench/scene_frames.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/core/world.hpp"

namespace {

using bench_support::LateScene;
using bench_support::Save;

constexpr float kFrame = 1.0f / 60.0f;

void Headless(benchmark::State& state, Save save, const LateScene& scene, bool withDrawList) {
  eng::HeadlessBackend::Options options;
  options.frameTime = kFrame;
  std::unique_ptr<eng::HeadlessBackend> backend;
  auto world = bench_support::LateGameWorld(save, scene, [&](eng::World& w) {
    backend = std::make_unique<eng::HeadlessBackend>(w, options);
  });
  bench_support::TimeHeadlessFrames(state, *backend, withDrawList);
}

void Offscreen(benchmark::State& state, Save save, const LateScene& scene) {
  auto backend = bench_support::OffscreenBackend();
  auto world =
      bench_support::LateGameWorld(save, scene, [&](eng::World& w) { backend->Attach(w); });
  bench_support::TimeDrawnFrames(state, *world, *backend, kFrame);
}

// LateGame/<scene>/<save>/<way>, e.g. LateGame/Pond/LateGame/HeadlessStepAndDrawList.
const bool kRegistered = [] {
  for (const LateScene& scene : bench_support::kLateScenes) {
    for (const Save save : {Save::Fresh, Save::Late}) {
      const std::string prefix = "LateGame/" + std::string(scene.name) + "/" +
                                 std::string(bench_support::SaveName(save)) + "/";
      benchmark::RegisterBenchmark(
          (prefix + "HeadlessStep").c_str(),
          [save, &scene](benchmark::State& state) { Headless(state, save, scene, false); })
          ->Unit(benchmark::kMicrosecond)
          ->UseRealTime();
      benchmark::RegisterBenchmark(
          (prefix + "HeadlessStepAndDrawList").c_str(),
          [save, &scene](benchmark::State& state) { Headless(state, save, scene, true); })
          ->Unit(benchmark::kMicrosecond)
          ->UseRealTime();
      benchmark::RegisterBenchmark(
          (prefix + "Offscreen").c_str(),
          [save, &scene](benchmark::State& state) { Offscreen(state, save, scene); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  return true;
}();

}  // namespace
