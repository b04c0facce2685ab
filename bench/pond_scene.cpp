// A frame of the pond scene with all six ponds bought and automated and every stand panel on
// the screen (the camera pulled back over the whole world): stepped headless with its draw
// list built, and stepped and drawn offscreen by the window backend. The baseline is the same
// scene on a fresh save, where no stand works yet. The six-pond scene is timed without its
// shop and with the shop full: a customer on every spot wanting six units, every seller
// walking, a coin at every spot and newcomers turned away every second. The difference of the
// two rows is the shop's share of a frame; the headless rows also count allocations per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/allocation_counter.hpp"
#include "bench/scene_frames.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "game/content/content_files.hpp"
#include "game/scenes/pond_scene.hpp"
#include "game/scenes/scene_names.hpp"

namespace {

using bench_support::Allocations;

constexpr float kFrame = 1.0f / 60.0f;

enum class Fixture { FreshSave, SixPondsNoShop, SixPondsFullShop };

// Six customers at the six spots wanting six units each, and a coin at every spot.
void FillShop(eng::SettingsStore& store) {
  std::string customers = R"({"customers":[)";
  std::string tips = R"({"tips":[)";
  for (int spot = 0; spot < 6; ++spot) {
    const std::string x = std::to_string(0.6 + 0.7 * spot);
    const std::string comma = spot ? "," : "";
    customers += comma + R"({"x":)" + x + R"(,"y":-1.45,"z":0.0,"productIndex":)" +
                 std::to_string(spot) + R"(,"productAmount":6})";
    tips += comma + R"({"x":)" + x + R"(,"y":-1.45,"z":0.0,"tipAmount":"123456789"})";
  }
  store.SetString("CUSTOMERS_DATA", customers + "]}");
  store.SetString("TIPS_POSITIONS_DATA", tips + "]}");
}

std::unique_ptr<eng::World> PondWorld(Fixture fixture) {
  eng::World::Options options;
  options.logLevel = eng::LogLevel::Error;  // the shop's lines are not what is timed
  auto world = std::make_unique<eng::World>(options);
  eng::SettingsStore& store = world->store();
  if (fixture != Fixture::FreshSave) {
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
  if (fixture == Fixture::SixPondsFullShop) FillShop(store);
  world->Service<eng::SpriteLibrary>().SetArtFolder(game::ContentDir(*world) / "art");
  game::RegisterPondScene(*world);
  world->LoadScene(game::kPondScene);
  if (fixture == Fixture::SixPondsNoShop) world->Find("PondShop")->SetActive(false);
  if (eng::Camera* camera = eng::Camera::Main(*world)) {
    camera->transform().setLocalPosition({0, -10.5f, -10});
    camera->orthographicSize = 15;  // every pond and panel on the screen
  }
  for (int i = 0; i < 120; ++i) world->Step(kFrame);  // panels made, cycles running
  return world;
}

void Headless(benchmark::State& state, Fixture fixture) {
  auto world = PondWorld(fixture);
  eng::HeadlessBackend::Options options;
  options.frameTime = kFrame;
  eng::HeadlessBackend backend(*world, options);
  const long long before = Allocations().load();
  bench_support::TimeHeadlessFrames(state, backend);
  state.counters["allocs_per_frame"] =
      static_cast<double>(Allocations().load() - before) / static_cast<double>(state.iterations());
}

void BM_PondFrameHeadlessFreshSave(benchmark::State& state) {
  Headless(state, Fixture::FreshSave);
}
BENCHMARK(BM_PondFrameHeadlessFreshSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PondFrameHeadlessSixAutomatedPonds(benchmark::State& state) {
  Headless(state, Fixture::SixPondsNoShop);
}
BENCHMARK(BM_PondFrameHeadlessSixAutomatedPonds)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PondFrameHeadlessSixAutomatedPondsFullShop(benchmark::State& state) {
  Headless(state, Fixture::SixPondsFullShop);
}
BENCHMARK(BM_PondFrameHeadlessSixAutomatedPondsFullShop)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void Offscreen(benchmark::State& state, Fixture fixture) {
  auto backend = bench_support::OffscreenBackend();
  auto world = PondWorld(fixture);
  bench_support::TimeDrawnFrames(state, *world, *backend, kFrame);
}

void BM_PondFrameOffscreenFreshSave(benchmark::State& state) {
  Offscreen(state, Fixture::FreshSave);
}
BENCHMARK(BM_PondFrameOffscreenFreshSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PondFrameOffscreenSixAutomatedPonds(benchmark::State& state) {
  Offscreen(state, Fixture::SixPondsNoShop);
}
BENCHMARK(BM_PondFrameOffscreenSixAutomatedPonds)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PondFrameOffscreenSixAutomatedPondsFullShop(benchmark::State& state) {
  Offscreen(state, Fixture::SixPondsFullShop);
}
BENCHMARK(BM_PondFrameOffscreenSixAutomatedPondsFullShop)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
