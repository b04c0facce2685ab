#pragma once
// The frame loops that the scene benchmarks time: headless (the world's step and the draw-list
// build) and drawn by the window backend's software renderer offscreen.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>

#include "engine/backend/headless/headless_backend.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/world.hpp"

namespace bench_support {

// A hidden software window under SDL's offscreen driver, without sound or vsync.
inline std::unique_ptr<eng::sdl::SdlBackend> OffscreenBackend() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::sdl::SdlBackend::Options options;
  options.hidden = true;
  options.vsync = false;
  options.audio = false;
  return std::make_unique<eng::sdl::SdlBackend>(options);
}

inline void CountFrames(benchmark::State& state, std::size_t drawCommands) {
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_commands"] = static_cast<double>(drawCommands);
}

// Each iteration: one step and the frame's draw list.
inline void TimeHeadlessFrames(benchmark::State& state, eng::HeadlessBackend& backend) {
  std::size_t commands = 0;
  for (auto _ : state) {
    backend.Step();
    commands = backend.BuildDrawList().size();
    benchmark::DoNotOptimize(commands);
  }
  CountFrames(state, commands);
}

// Each iteration: one step, drawn and presented; the art is rasterised before timing starts.
inline void TimeDrawnFrames(benchmark::State& state, eng::World& world,
                            eng::sdl::SdlBackend& backend, float frameTime) {
  for (int i = 0; i < 3; ++i) backend.RenderFrame(world);
  for (auto _ : state) {
    world.Step(frameTime);
    backend.RenderFrame(world);
    backend.Present();
  }
  CountFrames(state, backend.lastDrawList().size());
}

}  // namespace bench_support
