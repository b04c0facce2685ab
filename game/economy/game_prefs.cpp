/*
 * Fills the settings store with starting values, key by key, and leaves existing progress alone.
 */
#include "game/economy/game_prefs.hpp"

#include <array>
#include <string_view>

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"

namespace game {
namespace {

// The value carries its stored type: counters and flags are 32-bit integers, while amounts are
// text, the form in which BankData reads them.
struct Default {
  std::string_view key;
  eng::StoredValue value;
};

}  // namespace

void GamePrefs::Awake() {
  // In this order; a key that is present is never touched, whatever it holds.
  const std::array<Default, 7> defaults = {{
      {keys::kGameStarted, std::int32_t{0}},
      {keys::kCoins, std::string("13")},
      {keys::kCrystals, std::string("0")},
      {keys::kOpenPondCount, std::int32_t{0}},
      {keys::kRestaurantOpen, std::int32_t{0}},
      {keys::kRestaurantLevel, std::int32_t{0}},
      {keys::kMeanIncomePerMinute, std::string("30")},
  }};
  eng::SettingsStore& store = world().store();
  for (const Default& d : defaults) {
    // Each key is checked by itself, so a store holding only some of them gets just the rest.
    if (store.HasKey(d.key)) continue;
    store.Set(d.key, d.value);
    store.Save();
  }
}

void GamePrefs::Start() {
  world().setTargetFrameRate(60);
}

}  // namespace game
