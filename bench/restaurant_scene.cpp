// What a frame of the restaurant costs: the restaurant scene open at its top level, every piece
// of furniture at its last decor level, every dish bought, a profit cycle running, every table
// taken (a visitor every second, sent away at the midway point), both waiters serving, the second
// chef at the pass, tip coins lying by the tables, and the merge board full of pulsing pairs, the
// camera up in the room; against the closed restaurant of a new game seen from the same place
// (the baseline, measured in the same run). Headless (the world's
// step and the draw-list build, with its allocations per frame) and offscreen (the window
// backend's software renderer).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/allocation_counter.hpp"
#include "bench/scene_frames.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/store/settings_store.hpp"
#include "game/content/content_files.hpp"
#include "game/merge/item_type.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/food_info.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/scene_names.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSlots = 20;

void StoreTopLevel(eng::SettingsStore& store) {
  store.SetInt("RESTAURANT_OPEN", 1);
  store.SetInt("RESTAURANT_LEVEL", 5);
  store.SetInt("TutorialStep", 100);
  for (int i = 0; i < game::kItemTypeCount; ++i) {
    store.SetInt(std::string(game::EnumName(static_cast<game::ItemType>(i))) + "_RESTAURANT_LEVEL",
                 9);
  }
  for (int id = 1; id <= game::FoodInfo::kNameFoodCount; ++id) {
    const auto name = static_cast<game::FoodInfo::NameFood>(id - 1);
    store.SetInt(std::string(game::EnumName(name)) + std::to_string(id) + "_status", 1);
  }
  // The four tables taken by visitors waiting for their dishes, and a coin by each table.
  store.SetString("VISITORS_DATA",
                  R"({"visitors":[)"
                  R"({"x":-2.9,"y":12.3,"z":0.0,"hasOrder":false,"isSeated":true,"tableIndex":0},)"
                  R"({"x":0.7,"y":12.3,"z":0.0,"hasOrder":false,"isSeated":true,"tableIndex":1},)"
                  R"({"x":-2.9,"y":9.5,"z":0.0,"hasOrder":false,"isSeated":true,"tableIndex":2},)"
                  R"({"x":0.7,"y":9.5,"z":0.0,"hasOrder":false,"isSeated":true,"tableIndex":3}]})");
  store.SetString("SavedTipsRESTAURANT",
                  R"({"tips":[{"x":-2.7,"y":12.1,"z":0.0,"tipAmount":"2500"},)"
                  R"({"x":0.5,"y":12.1,"z":0.0,"tipAmount":"2500"}]})");
  store.SetString("INVENTORY_1_RPM", "150000");
  for (int n = 0; n < kSlots; ++n) {
    // Ten pairs: slots 2k and 2k + 1 hold the same family and level.
    const int family = (n / 2) % 7;
    const std::string prefix = "Slot_" + std::to_string(n) + "_";
    store.SetInt(prefix + "itemId", (n / 2) % 9);
    store.SetInt(prefix + "itemIndex", family);
    store.SetInt(prefix + "itemType", family);
  }
}

std::unique_ptr<eng::World> RestaurantScene(bool topLevel) {
  auto store = std::make_shared<eng::MemoryStore>();
  if (topLevel) StoreTopLevel(*store);
  eng::World::Options options;
  options.store = store;
  options.logLevel = eng::LogLevel::Error;  // the hint logs every ten seconds
  auto world = std::make_unique<eng::World>(options);
  world->Service<eng::SpriteLibrary>().SetArtFolder(game::ContentDir(*world) / "art");
  game::RegisterGameScenes(*world);
  world->LoadScene(game::kRestaurantScene);
  world->Step(kFrame);
  // Up in the room, where the restaurant fills the screen.
  game::ScreenScroll* scroll = world->FindObjectOfType<game::ScreenScroll>();
  scroll->StartRoutine(scroll->SmoothMoveCameraByY(scroll->maxY));
  return world;
}

// Past the furniture's pop-in, the camera's move and the board's first hint.
void WarmUp(eng::World& world) {
  for (int i = 0; i < 11 * 60; ++i) world.Step(kFrame);
}

void BM_RestaurantHeadlessFrame(benchmark::State& state) {
  auto world = RestaurantScene(state.range(0) != 0);
  eng::HeadlessBackend backend(*world);
  WarmUp(*world);
  const long long before = bench_support::Allocations().load();
  bench_support::TimeHeadlessFrames(state, backend);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench_support::Allocations().load() - before) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_RestaurantHeadlessFrame)
    ->ArgName("top")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_RestaurantOffscreenFrame(benchmark::State& state) {
  auto world = RestaurantScene(state.range(0) != 0);
  auto backend = bench_support::OffscreenBackend();
  WarmUp(*world);
  bench_support::TimeDrawnFrames(state, *world, *backend, kFrame);
}
BENCHMARK(BM_RestaurantOffscreenFrame)
    ->ArgName("top")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
