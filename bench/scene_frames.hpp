#pragma once
// The frame loops that the scene benchmarks time: headless (the world's step, with or without
// the draw-list build) and drawn by the window backend offscreen, each with its allocations
// per frame.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>

#include "bench/allocation_counter.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/world.hpp"

namespace bench_support {

// A hidden window under SDL's offscreen driver, without sound or vsync: the software renderer
// unless SDL_RENDER_DRIVER names another.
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

// Counts the allocations made between its construction and Report().
class AllocationsPerFrame {
 public:
  AllocationsPerFrame() : before_(Allocations().load()) {}
  void Report(benchmark::State& state) const {
    const long long made = Allocations().load() - before_;
    state.counters["allocs_per_frame"] =
        static_cast<double>(made) / static_cast<double>(std::max<long long>(1, state.iterations()));
  }

 private:
  long long before_;
};

// Each iteration: one step, and the frame's draw list when `withDrawList`.
inline void TimeHeadlessFrames(benchmark::State& state, eng::HeadlessBackend& backend,
                               bool withDrawList = true) {
  std::size_t commands = backend.BuildDrawList().size();
  backend.Step();
  backend.BuildDrawList();
  const AllocationsPerFrame allocations;
  for (auto _ : state) {
    backend.Step();
    if (withDrawList) commands = backend.BuildDrawList().size();
    benchmark::DoNotOptimize(commands);
  }
  allocations.Report(state);
  CountFrames(state, commands);
}

// Each iteration: one step, drawn and presented. Two seconds are played and drawn before timing
// starts, so that the art and the texts that come back are rasterised already.
inline void TimeDrawnFrames(benchmark::State& state, eng::World& world,
                            eng::sdl::SdlBackend& backend, float frameTime) {
  for (int i = 0; i < 120; ++i) {
    world.Step(frameTime);
    backend.RenderFrame(world);
    // Presented too: a GL driver may hold every unpresented frame's work for the first present.
    backend.Present();
  }
  const AllocationsPerFrame allocations;
  const int rasters = backend.textRasterCount() + backend.spriteRasterCount() +
                      backend.rectRasterCount() + backend.scaledCopyCount();
  for (auto _ : state) {
    world.Step(frameTime);
    backend.RenderFrame(world);
    backend.Present();
  }
  allocations.Report(state);
  // Pictures made while timing (texts that changed, shapes drawn at new sizes), per frame.
  const int made = backend.textRasterCount() + backend.spriteRasterCount() +
                   backend.rectRasterCount() + backend.scaledCopyCount() - rasters;
  state.counters["rasters_per_frame"] =
      static_cast<double>(made) / static_cast<double>(std::max<long long>(1, state.iterations()));
  CountFrames(state, backend.lastDrawList().size());
  state.SetLabel(backend.rendererName());
}

}  // namespace bench_support
