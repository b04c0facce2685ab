#pragma once
// The late game that every late-game benchmark plays, and the fresh game beside it.
//
// The late save is written by code, not kept as a binary file: each part of the game writes
// its own keys in one function of the list `kLateGameParts`, from the content tables where
// they say what "the top" is. Today it holds
//   - ponds: all six bought, at the top renovation and the top fish level, every stand busy
//     (high level, a bonus step under way, an upgrade affordable, cycles paying by themselves);
//   - board: every slot of the merge board taken by pairs of equal items, so all of them pulse;
//   - restaurant: open, at its top level, every piece of furniture at that level, every dish
//     bought, a profit cycle running, every table taken by a visitor waiting for its dish (so
//     both waiters serve and the second chef works the pass while a visitor comes every second
//     and is sent away), and a tip coin by every table;
//   - shop: a customer on every waiting spot wanting a unit from every seller (so every seller
//     walks), and a tip coin at every spot; with six ponds a newcomer comes every second and is
//     turned away.
//
// Extending it (the tutorial, as it lands):
//   1. write a function `void WriteLateTutorial(eng::World& world)` below that sets that part's
//      keys in `world.store()` (the world has its content but no scene yet), or add the keys
//      to the part that already owns them (the restaurant's go into WriteLateRestaurant);
//   2. add one line `{"tutorial", WriteLateTutorial}` to `kLateGameParts`;
//   3. when the part brings a view worth timing on its own, add a row to `kLateScenes` (a
//      scene name, how to place the camera, how long to play before timing).
// Every benchmark of bench/late_game.cpp then times each scene of `kLateScenes` on both saves,
// headless and offscreen, with its allocations per frame; bench/late_game_save writes the same
// save into a save file, so that the whole-process scripts (bench/process_figures.py,
// bench/idle_cpu.py) start the game on it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/store/settings_store.hpp"
#include "game/common/stored_keys.hpp"
#include "game/content/content_files.hpp"
#include "game/economy/item_type.hpp"
#include "game/merge/item.hpp"
#include "game/merge/merge_content.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/food_info.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/restaurant/visitor_spawner.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/pond_shop.hpp"
#include "game/scenes/restaurant_room_layout.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/queue_records.hpp"
#include "game/shop/tip_coin_controller.hpp"

namespace bench_support {

// --- the parts of the late save ---

// Six ponds bought, renovated and fished to the top; every stand well into its bonus steps,
// with coins enough that every upgrade is affordable.
inline void WriteLatePonds(eng::World& world) {
  namespace keys = game::keys;
  eng::SettingsStore& store = world.store();
  const game::PondContent& ponds = game::PondContentOf(world);
  store.SetInt(keys::kGameStarted, 1);
  store.SetInt(keys::kOpenPondCount, game::kPondCount);
  store.SetString(keys::kCoins, "1" + std::string(60, '0'));
  store.SetString(keys::kCrystals, "250000");
  for (int id = 1; id <= game::kPondCount; ++id) {
    const game::InventoryInfo& stand = ponds.Inventory(id);
    const int topPondLevel = static_cast<int>(stand.delayTimerPond().size()) - 1;
    const std::string panel = std::string(keys::kStandPanelName) + std::to_string(id);
    store.SetInt(keys::PondOpen(id), 1);
    store.SetInt(keys::PondLevel(id), topPondLevel);
    store.SetInt(keys::StandKey(panel, keys::kStandLevelSuffix), topPondLevel);
    store.SetInt(keys::FishLevel(id), game::kFishLevelMax);
    // The stand's level and the bonus step it has reached, as its upgrades would leave them:
    // the step index counts the steps whose upgrades the level has passed.
    const int level = 180 + 10 * id;
    int step = 1;
    int passed = 1;
    const auto& bonuses = stand.bonusInventories;
    while (step + 1 < static_cast<int>(bonuses.size()) &&
           passed + bonuses[static_cast<std::size_t>(step)].counterStepBonus <= level) {
      passed += bonuses[static_cast<std::size_t>(step)].counterStepBonus;
      ++step;
    }
    store.SetInt(keys::StandCounter(id), level);
    store.SetInt(keys::StandKey(panel, keys::kStandNSuffix), step);
    store.SetFloat(keys::StandKey(panel, keys::kStandSliderSuffix),
                   static_cast<float>(level - passed));
    store.SetInt(keys::StandKey(panel, keys::kStandStarSuffix), 1 + (step - 1) % 5);
    store.SetInt(keys::StandKey(panel, keys::kStandStarColorSuffix), (step - 1) / 5);
    // The income per minute the stand last wrote (the tips of both shops are a tenth of the mean).
    store.SetString(keys::StandIncomePerMinute(id), std::to_string(4000000 * id));
  }
}

// Every slot taken, slots 2k and 2k + 1 by the same family and level, so the idle hint finds
// pairs everywhere and keeps every item pulsing.
inline void WriteLateBoard(eng::World& world) {
  eng::SettingsStore& store = world.store();
  const game::MergeContent& merge = game::LoadMergeContent(world);
  const int slots = merge.slotCount();
  const int families = static_cast<int>(merge.families.size());
  for (int n = 0; n < slots; ++n) {
    const int family = (n / 2) % families;
    const int levels = merge.families[static_cast<std::size_t>(family)]->levelCount();
    store.SetInt(game::keys::SlotItemId(n), (n / 2) % levels);
    store.SetInt(game::keys::SlotItemIndex(n), family);
    store.SetInt(game::keys::SlotItemType(n),
                 static_cast<int>(merge.families[static_cast<std::size_t>(family)]->itemType));
  }
}

// The restaurant open at its top level, with its furniture there too, every dish bought, every
// table taken and coins lying by the tables.
inline void WriteLateRestaurant(eng::World& world) {
  eng::SettingsStore& store = world.store();
  const int top = game::LoadMergeContent(world).maxLevelRestaurant;
  store.SetInt(game::keys::kRestaurantOpen, 1);
  store.SetInt(game::keys::kRestaurantLevel, top);
  for (int type = 0; type < game::kItemTypeCount; ++type) {
    store.SetInt(game::RestaurantLevelKey(static_cast<game::ItemType>(type)), top);
  }
  // Every dish bought, and a profit cycle running.
  for (int id = 1; id <= game::FoodInfo::kNameFoodCount; ++id) {
    const auto name = static_cast<game::FoodInfo::NameFood>(id - 1);
    store.SetInt(game::keys::DishStatus(game::EnumName(name), id), 1);
  }
  store.SetInt(game::keys::kTutorialStep, 100);
  // Every table taken by a visitor waiting for its dish, and a coin beside it.
  game::VisitorSpawner::VisitorDataList visitors;
  game::RestaurantManager::TipPositionList tips;
  int table = 0;
  for (const game::room::Piece& piece : game::room::kFurniture) {
    if (piece.family != game::ItemType::Table) continue;
    visitors.visitors.push_back({piece.foot.x, piece.foot.y, 0, false, true, table++});
    const float aside = piece.foot.x > 0 ? -0.2f : 0.2f;  // as a served visitor leaves it
    tips.tips.push_back({piece.foot.x + aside, piece.foot.y - 0.2f, 0, "2500000"});
  }
  store.SetString(game::keys::kRestaurantVisitors, eng::RecordToJsonText(visitors));
  store.SetString(game::keys::kRestaurantTips, eng::RecordToJsonText(tips));
}

// The shop full: every spot taken by a customer who wants six units (one trip for each of the
// six sellers' worth), every seller serving, a coin lying at every spot.
inline void WriteLateShop(eng::World& world) {
  game::CustomerDataList customers;
  game::TipPositionList tips;
  for (int spot = 0; spot < game::ShopSpotCount(); ++spot) {
    const eng::Vec3 at = game::ShopSpotPosition(spot);
    customers.customers.push_back({at.x, at.y, at.z, spot % game::kPondCount, game::kPondCount});
    tips.tips.push_back({at.x, at.y, at.z, "123456789"});
  }
  world.store().SetString(game::keys::kShopCustomers, eng::RecordToJsonText(customers));
  world.store().SetString(game::keys::kShopTips, eng::RecordToJsonText(tips));
}

struct LateGamePart {
  std::string_view name;
  void (*write)(eng::World& world);
};

// The extension point: one line per part of the game, in any order.
inline constexpr LateGamePart kLateGameParts[] = {
    {"ponds", WriteLatePonds},
    {"board", WriteLateBoard},
    {"restaurant", WriteLateRestaurant},
    {"shop", WriteLateShop},
};

// Writes every part of the late game into the world's store.
inline void WriteLateGameSave(eng::World& world) {
  for (const LateGamePart& part : kLateGameParts) part.write(world);
  world.store().Save();
}

// --- the scenes the late-game rows time ---

struct LateScene {
  std::string_view name;             // the row's name
  const char* scene;                 // the scene to load
  void (*place)(eng::World& world);  // places the camera once the scene is loaded
  float warmUpSeconds;  // played before timing, so every routine and tween is under way
};

// The camera pulled back over the whole pond world, so every pond and stand panel is drawn.
inline void ShowEveryPond(eng::World& world) {
  if (eng::Camera* camera = eng::Camera::Main(world)) {
    camera->transform().setLocalPosition({0, -10.5f, -10});
    camera->orthographicSize = 15;
  }
}

// The same without the pond shop (its objects hidden, its figures and coins gone before the
// first frame): the baseline of the shop's share of a pond frame.
inline void ShowEveryPondWithoutTheShop(eng::World& world) {
  ShowEveryPond(world);
  if (eng::GameObject* shop = world.Find("PondShop")) shop->SetActive(false);
  for (game::Customer* customer : world.FindObjectsOfType<game::Customer>(true))
    world.Destroy(customer->gameObject());
  for (game::TipCoinController* coin : world.FindObjectsOfType<game::TipCoinController>(true))
    world.Destroy(coin->gameObject());
}

inline void KeepCamera(eng::World&) {}

// Up in the room, where the restaurant fills the screen.
inline void ShowTheRoom(eng::World& world) {
  if (auto* scroll = world.FindObjectOfType<game::ScreenScroll>()) {
    scroll->StartRoutine(scroll->SmoothMoveCameraByY(scroll->maxY));
  }
}

inline constexpr LateScene kLateScenes[] = {
    {"Pond", game::kPondScene, ShowEveryPond, 2},
    {"PondWithoutShop", game::kPondScene, ShowEveryPondWithoutTheShop, 2},
    // Past the first idle hint, so that the board's items pulse while it is timed.
    {"Restaurant", game::kRestaurantScene, KeepCamera, 11},
    // The room above the board: furniture, dishes, visitors, staff and tips.
    {"RestaurantRoom", game::kRestaurantScene, ShowTheRoom, 11},
};

enum class Save { Fresh, Late };

inline std::string_view SaveName(Save save) {
  return save == Save::Late ? "LateGame" : "FreshSave";
}

// A world on `save` with `scene` loaded and played for its warm-up. `attach` runs before the
// scene loads (a backend gives the world its screen there).
inline std::unique_ptr<eng::World> LateGameWorld(Save save, const LateScene& scene,
                                                 const std::function<void(eng::World&)>& attach) {
  eng::World::Options options;
  options.store = std::make_shared<eng::MemoryStore>();
  options.logLevel = eng::LogLevel::Warning;  // the hint and the upgrades log as they go
  auto world = std::make_unique<eng::World>(options);
  world->Service<eng::SpriteLibrary>().SetArtFolder(game::ContentDir(*world) / "art");
  game::RegisterGameScenes(*world);
  if (save == Save::Late) WriteLateGameSave(*world);
  if (attach) attach(*world);
  world->LoadScene(scene.scene);
  scene.place(*world);
  constexpr float kFrame = 1.0f / 60.0f;
  const int frames = static_cast<int>(scene.warmUpSeconds * 60);
  for (int i = 0; i < frames; ++i) world->Step(kFrame);
  return world;
}

}  // namespace bench_support
