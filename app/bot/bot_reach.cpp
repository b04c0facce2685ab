/*
 * Works out what new things the player could take right now by comparing the saved balances with
 * the content's prices, without writing to the save. WithinReach checks ponds, tiers and fish in
 * one pass, then leaves dishes to DishWithinReach and boxes to BoxWaits. The caller keeps the
 * BoxRules: Look refreshes them while a countdown exists, and the last values seen serve when it
 * does not.
 */
#include "app/bot/bot_reach.hpp"

#include "engine/core/world.hpp"
#include "engine/store/settings_store.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/box_countdown.hpp"
#include "game/merge/timer_box.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/restaurant/food_info.hpp"
#include "game/restaurant/restaurant_content.hpp"

namespace app {
namespace {

bool BoxWaits(eng::World& world, const BoxRules& rules) {
  const eng::SettingsStore& store = world.store();
  const int level = store.GetInt(game::keys::kRestaurantLevel);
  if (store.GetInt(game::keys::kRestaurantOpen) != 1 || level < 1 || level >= rules.stopsAt)
    return false;
  // A live countdown decides alone. Without one the save does, where a missing stock entry reads
  // as 2 and so counts as a waiting box.
  if (const game::TimerBox* timer = game::TimerBox::Instance()) return timer->caunterBoxMerge() > 0;
  // Away from the board a box is made for every full countdown since it was left.
  if (store.GetInt(game::keys::kBoxStockMerge, 2) > 0) return true;
  const auto away = game::SecondsSinceLastTimeMerge(world);
  // With no time of leaving known, no box is reported.
  return away && *away >= rules.every;
}

}  // namespace

eng::BigAmount SavedAmount(const eng::SettingsStore& store, std::string_view key) {
  eng::BigAmount value = 0;
  eng::BigAmount::TryParse(store.GetString(key, "0"), value);
  return value;
}

bool DishWithinReach(eng::World& world) {
  const eng::SettingsStore& store = world.store();
  const int level = store.GetInt(game::keys::kRestaurantLevel);
  if (level <= 0) return false;
  const eng::BigAmount crystals = SavedAmount(store, game::keys::kCrystals);
  // One dish is enough to end the search, and a price equal to the balance counts as payable.
  for (const game::FoodInfoRef& food : game::LoadRestaurantContent(world).foodInfo) {
    if (store.GetInt(game::keys::DishStatus(EnumName(food->_foodName), food->id())) == 1) continue;
    if (store.GetInt(game::keys::PondOpen(food->levelPand())) != 1) continue;
    if (level < food->levelRestr()) continue;
    if (food->priceFood() <= crystals) return true;
  }
  return false;
}

void BoxRules::Look() {
  if (const game::TimerBox* timer = game::TimerBox::Instance()) {
    stopsAt = timer->levelRest;
    every = timer->startTime;
  }
}

Reach WithinReach(eng::World& world, const BoxRules& boxes) {
  const eng::SettingsStore& store = world.store();
  const game::PondContent& ponds = game::PondContentOf(world);
  const eng::BigAmount coins = SavedAmount(store, game::keys::kCoins);
  const eng::BigAmount crystals = SavedAmount(store, game::keys::kCrystals);
  // Each flag is judged against the full balance, so two set flags do not mean that both things
  // can be paid for together.
  Reach r;
  for (int id = 1; id <= game::kPondCount; ++id) {
    if (store.GetInt(game::keys::PondOpen(id)) != 1) {
      // A closed pond can offer only itself, hence the jump past its tiers and fish. Once a flag
      // is set, the `||` skips further price parsing.
      r.pond = r.pond || eng::BigAmount::Parse(ponds.FishingArea(id).priceAreal()) <= coins;
      continue;
    }
    const game::InventoryInfo& info = ponds.Inventory(id);
    const int tier = store.GetInt(game::keys::PondLevel(id));
    // The current tier is also the index of the next tier's price: at tier 2 entry 2 is read. The
    // range check must come first, and coins and crystals must both suffice.
    if (tier >= 0 && tier < info.highestPondLevel()) {
      const auto at = static_cast<std::size_t>(tier);
      r.tier = r.tier || (eng::BigAmount::Parse(info.priceCoinPond()[at]) <= coins &&
                          eng::BigAmount(info.priceCrystalsPond()[at]) <= crystals);
    }
    // Fish levels start at 1 and index the prices directly, so a fish at level 1 reads entry 1,
    // not entry 0.
    const int fish = store.GetInt(game::keys::FishLevel(id), 1);
    if (fish >= 1 && fish < game::kFishLevelMax)
      r.fish = r.fish ||
               eng::BigAmount(info.priceCrystalsFish()[static_cast<std::size_t>(fish)]) <= crystals;
  }
  r.dish = DishWithinReach(world);
  r.box = BoxWaits(world, boxes);
  return r;
}

}  // namespace app
