// A frame of the pond scene with all six ponds bought and automated and every stand panel on
// the screen (the camera pulled back over the whole world): stepped headless with its draw
// list built, and stepped and drawn offscreen by the window backend. The baseline is the same
// scene on a fresh save, where no stand works yet.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/scene_frames.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "game/content/content_files.hpp"
#include "game/scenes/pond_scene.hpp"
#include "game/scenes/scene_names.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<eng::World> PondWorld(bool allPondsWorking) {
  auto world = std::make_unique<eng::World>();
  eng::SettingsStore& store = world->store();
  if (allPondsWorking) {
    store.SetInt("START_GAME", 1);
    store.SetInt("CAUNT_POND_ACTIVE", 6);
    store.SetString("COIN", "1000000000000000000000");
    store.SetString("CRYSTAL", "5000");
    for (int id = 1; id <= 6; ++id) {
      const std::string n = std::to_string(id);
      store.SetInt("FishingAreaI_" + n, 1);
      store.SetInt("FishingAreaI_" + n + "_LEVEL", 3);
      store.SetInt("InventoryPanel" + n + "_LEVEL", 3);
      store.SetInt("INVENTORY_" + n + "_COUNTER", 40 + 20 * id);
      store.SetInt("InventoryPanel" + n + "_N", 5);
      store.SetInt("InventoryPanel" + n + "_STAR", 3);
    }
  }
  world->Service<eng::SpriteLibrary>().SetArtFolder(game::ContentDir(*world) / "art");
  game::RegisterPondScene(*world);
  world->LoadScene(game::kPondScene);
  if (eng::Camera* camera = eng::Camera::Main(*world)) {
    camera->transform().setLocalPosition({0, -10.5f, -10});
    camera->orthographicSize = 15;  // every pond and panel on the screen
  }
  for (int i = 0; i < 120; ++i) world->Step(kFrame);  // panels made, cycles running
  return world;
}

void Headless(benchmark::State& state, bool allPondsWorking) {
  auto world = PondWorld(allPondsWorking);
  eng::HeadlessBackend::Options options;
  options.frameTime = kFrame;
  eng::HeadlessBackend backend(*world, options);
  bench_support::TimeHeadlessFrames(state, backend);
}

void BM_PondFrameHeadlessFreshSave(benchmark::State& state) {
  Headless(state, false);
}
BENCHMARK(BM_PondFrameHeadlessFreshSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PondFrameHeadlessSixAutomatedPonds(benchmark::State& state) {
  Headless(state, true);
}
BENCHMARK(BM_PondFrameHeadlessSixAutomatedPonds)->Unit(benchmark::kMicrosecond)->UseRealTime();

void Offscreen(benchmark::State& state, bool allPondsWorking) {
  auto backend = bench_support::OffscreenBackend();
  auto world = PondWorld(allPondsWorking);
  bench_support::TimeDrawnFrames(state, *world, *backend, kFrame);
}

void BM_PondFrameOffscreenFreshSave(benchmark::State& state) {
  Offscreen(state, false);
}
BENCHMARK(BM_PondFrameOffscreenFreshSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PondFrameOffscreenSixAutomatedPonds(benchmark::State& state) {
  Offscreen(state, true);
}
BENCHMARK(BM_PondFrameOffscreenSixAutomatedPonds)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
