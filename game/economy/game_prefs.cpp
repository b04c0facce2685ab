#include "game/economy/game_prefs.hpp"

#include <array>
#include <string_view>

#include "engine/core/world.hpp"

namespace game {
namespace {

struct Default {
  std::string_view key;
  eng::StoredValue value;
};

}  // namespace

void GamePrefs::Awake() {
  // In this order; a key that is present is never touched, whatever it holds.
  const std::array<Default, 7> defaults = {{
      {"START_GAME", std::int32_t{0}},
      {"COIN", std::string("13")},
      {"CRYSTAL", std::string("0")},
      {"CAUNT_POND_ACTIVE", std::int32_t{0}},
      {"RESTAURANT_OPEN", std::int32_t{0}},
      {"RESTAURANT_LEVEL", std::int32_t{0}},
      {"INVENTORY_SUM_RPM", std::string("30")},
  }};
  eng::SettingsStore& store = world().store();
  for (const Default& d : defaults) {
    if (store.HasKey(d.key)) continue;
    store.Set(d.key, d.value);
    store.Save();
  }
}

void GamePrefs::Start() {
  world().setTargetFrameRate(60);
}

}  // namespace game
