/*
 * Builds the key list group by group, pairing each key with the kind of value that belongs under
 * it. Single keys are named one by one, while numbered and named families are formed in loops
 * through the same key builders that the save writer uses. The garbage test walks the list in
 * order and draws from one seeded generator for each key, so inserting or moving an entry changes
 * what a given seed stores from there on.
 */
#include "tests/support/stored_key_list.hpp"

#include <string_view>

#include "game/common/stored_keys.hpp"
#include "game/economy/item_type.hpp"

namespace lk_test {
namespace {

namespace keys = game::keys;

// These counts are written by hand, while the families come from the item type names, so a change
// in the number of ponds or slots must be made here too.
constexpr int kPonds = 6;
constexpr int kBoardSlots = 20;

// Copies the key into an owned string, so the caller may pass a temporary. Repeats are not
// filtered out: a key added twice is filled twice.
void Add(std::vector<StoredKey>& out, std::string_view key, StoredKind kind) {
  out.push_back({std::string(key), kind});
}

}  // namespace

std::vector<StoredKey> EveryStoredKey() {
  using K = StoredKind;
  std::vector<StoredKey> all;

  // Currencies, first-run defaults, time away, tutorial.
  for (const std::string_view key :
       {keys::kGameStarted, keys::kOpenPondCount, keys::kRestaurantOpen, keys::kRestaurantLevel,
        keys::kRewardGiven, keys::kTutorialStep}) {
    Add(all, key, K::Integer);
  }
  for (const std::string_view key :
       {keys::kCoins, keys::kCrystals, keys::kMeanIncomePerMinute, keys::kLastExitTime}) {
    Add(all, key, K::Text);
  }

  // Merge board: the countdown, the slots, the families' furniture levels.
  Add(all, keys::kGenerationIndex, K::Integer);
  Add(all, keys::kTimerValueMerge, K::Float);
  Add(all, keys::kTimerStateMerge, K::Integer);
  Add(all, keys::kLastTimeMerge, K::Text);
  Add(all, keys::kBoxStockMerge, K::Integer);
  // Runs from 0 through 20, so 21 slots are listed and the last lies one past the board.
  for (int slot = 0; slot <= kBoardSlots; ++slot) {
    Add(all, keys::SlotItemId(slot), K::Integer);
    Add(all, keys::SlotItemIndex(slot), K::Integer);
    Add(all, keys::SlotItemType(slot), K::Integer);
  }
  for (const std::string_view family : game::kItemTypeNames) {
    Add(all, keys::FamilyRestaurantLevel(family), K::Integer);
  }

  // Ponds, stands and fish, one past the last pond.
  for (int id = 1; id <= kPonds + 1; ++id) {
    Add(all, keys::PondOpen(id), K::Integer);
    Add(all, keys::PondLevel(id), K::Integer);
    Add(all, keys::StandCounter(id), K::Integer);
    Add(all, keys::StandIncomePerMinute(id), K::Text);
    // The stand's keys start with the panel name and the pond's id; StandKey then joins the
    // suffix.
    const std::string stand = std::string(keys::kStandPanelName) + std::to_string(id);
    for (const std::string_view suffix : {keys::kStandLevelSuffix, keys::kStandNSuffix,
                                          keys::kStandStarSuffix, keys::kStandStarColorSuffix}) {
      Add(all, keys::StandKey(stand, suffix), K::Integer);
    }
    // Price and slider stay out of the suffix loop because their kinds differ from its integers.
    Add(all, keys::StandKey(stand, keys::kStandPriceSuffix), K::Text);
    Add(all, keys::StandKey(stand, keys::kStandSliderSuffix), K::Float);
    Add(all, keys::FishLevel(id), K::Integer);
  }

  // Pond shop and restaurant. The dishes' bought flags join once the menu has its dishes.
  for (const std::string_view key :
       {keys::kShopTips, keys::kShopCustomers, keys::kOpenRestaurantProgress, keys::kRestaurantTips,
        keys::kRestaurantVisitors, keys::kRestaurantIncomePerMinute, keys::kRestLastSaveTime}) {
    Add(all, key, K::Text);
  }
  Add(all, keys::kRestTimerValue, K::Float);
  Add(all, keys::kRestTimerRunning, K::Integer);

  // Tasks.
  Add(all, keys::kCounterTaskCrystals, K::Integer);
  Add(all, keys::kTaskIndexCrystals, K::Integer);
  Add(all, keys::kTaskProgressCrystals, K::Text);
  Add(all, keys::kTaskIndexUpgrades, K::Integer);
  Add(all, keys::kTaskIndexCoin, K::Integer);
  Add(all, keys::kTaskProgressCoin, K::Text);
  Add(all, keys::kTaskIndexLakes, K::Integer);
  for (int n = 0; n <= kPonds + 1; ++n) {
    // Here n runs from 0 through 7, so the number below the first pond is covered as well as the
    // one past the last.
    Add(all, keys::TaskProgress(n), K::Text);
    Add(all, keys::TaskTarget(n), K::Text);
    Add(all, keys::TaskIndexRenovation(n), K::Integer);
    Add(all, keys::TaskProgressRenovation(n), K::Float);
    Add(all, keys::LakeLevel(n), K::Integer);
    Add(all, keys::LakeTaskProgress(n), K::Float);
    Add(all, keys::LakeTaskCompleted(n), K::Integer);
  }

  // The game's own keys.
  Add(all, keys::kOfflineOpenOffer, K::Text);
  Add(all, keys::kPondSceneLeftTime, K::Text);
  Add(all, keys::kPondCameraY, K::Float);
  return all;
}

}  // namespace lk_test
