/*
 * Writes one fixed save as separate keys: money and progress first, then each pond with its stand,
 * the restaurant and the merge board. Nothing is cleared beforehand, so keys not set here keep
 * what the store held. The single Save comes after the last key.
 */
#include "tests/support/late_game_save.hpp"

#include <string>
#include <string_view>

#include "engine/store/settings_store.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/item_type.hpp"

namespace lk_test {
namespace {

namespace keys = game::keys;

constexpr int kPonds = 6;
constexpr int kBoardSlots = 20;
constexpr int kFamilies = game::kItemTypeCount;

}  // namespace

void WriteLateGameSave(eng::SettingsStore& store) {
  store.SetInt(keys::kGameStarted, 1);
  store.SetInt(keys::kOpenPondCount, kPonds);
  // Coins are stored as text; this amount, 10 to the 21st, would not fit a 64-bit integer.
  store.SetString(keys::kCoins, "1000000000000000000000");
  store.SetString(keys::kCrystals, "5000");
  store.SetInt(keys::kTutorialStep, 100);  // the tutorial is long done
  for (int id = 1; id <= kPonds; ++id) {
    const std::string stand = std::string(keys::kStandPanelName) + std::to_string(id);
    store.SetInt(keys::PondOpen(id), 1);
    store.SetInt(keys::PondLevel(id), 3);  // renovated: the pond runs by itself
    // Grows with the pond: 60 for pond 1, 160 for pond 6.
    store.SetInt(keys::StandCounter(id), 40 + 20 * id);
    store.SetInt(keys::StandKey(stand, keys::kStandLevelSuffix), 3);
    store.SetInt(keys::StandKey(stand, keys::kStandNSuffix), 5);
    store.SetInt(keys::StandKey(stand, keys::kStandStarSuffix), 3);
  }
  store.SetInt(keys::kRestaurantOpen, 1);
  store.SetInt(keys::kRestaurantLevel, 2);
  for (const std::string_view family : game::kItemTypeNames) {
    store.SetInt(keys::FamilyRestaurantLevel(family), 3);
  }
  for (int slot = 0; slot < kBoardSlots; ++slot) {
    // Ten pairs: slots 2k and 2k + 1 hold the same family and level.
    const int family = (slot / 2) % kFamilies;
    // Pairs 0 to 8 get 0 to 8; the tenth pair, slots 18 and 19, wraps round to 0.
    store.SetInt(keys::SlotItemId(slot), (slot / 2) % 9);
    store.SetInt(keys::SlotItemIndex(slot), family);
    store.SetInt(keys::SlotItemType(slot), family);
  }
  store.Save();
}

}  // namespace lk_test
