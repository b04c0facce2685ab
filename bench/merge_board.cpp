// What a frame of the merge board costs: the restaurant scene with every slot taken by pairs of
// equal items, so that the idle hint keeps all twenty pulsing, against the same scene with an
// empty board (the baseline, measured in the same run). Both headless (the world's step and the
// draw-list build) and offscreen (the window backend's software renderer).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/scene_frames.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/store/settings_store.hpp"
#include "game/content/content_files.hpp"
#include "game/merge/game_controller.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/scene_names.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSlots = 20;

std::unique_ptr<eng::World> MergeScene(bool fullBoard) {
  auto store = std::make_shared<eng::MemoryStore>();
  if (fullBoard) {
    for (int n = 0; n < kSlots; ++n) {
      // Ten pairs: slots 2k and 2k + 1 hold the same family and level.
      const int family = (n / 2) % 8;
      const std::string prefix = "Slot_" + std::to_string(n) + "_";
      store->SetInt(prefix + "itemId", (n / 2) % 9);
      store->SetInt(prefix + "itemIndex", family);
      store->SetInt(prefix + "itemType", family);
    }
  }
  eng::World::Options options;
  options.store = store;
  options.logLevel = eng::LogLevel::Error;  // the hint logs every ten seconds
  auto world = std::make_unique<eng::World>(options);
  world->Service<eng::SpriteLibrary>().SetArtFolder(game::ContentDir(*world) / "art");
  game::RegisterGameScenes(*world);
  world->LoadScene(game::kRestaurantScene);
  return world;
}

// Runs past the first hint, so the items are pulsing when the measurement starts.
void WarmUp(eng::World& world) {
  for (int i = 0; i < 11 * 60; ++i) world.Step(kFrame);
}

void BM_MergeBoardHeadlessFrame(benchmark::State& state) {
  auto world = MergeScene(state.range(0) != 0);
  eng::HeadlessBackend backend(*world);
  WarmUp(*world);
  bench_support::TimeHeadlessFrames(state, backend);
  state.counters["items"] =
      static_cast<double>(game::GameController::instance()->itemDataList().size());
}
BENCHMARK(BM_MergeBoardHeadlessFrame)
    ->ArgName("full")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_MergeBoardOffscreenFrame(benchmark::State& state) {
  auto world = MergeScene(state.range(0) != 0);
  auto backend = bench_support::OffscreenBackend();
  WarmUp(*world);
  bench_support::TimeDrawnFrames(state, *world, *backend, kFrame);
}
BENCHMARK(BM_MergeBoardOffscreenFrame)
    ->ArgName("full")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
