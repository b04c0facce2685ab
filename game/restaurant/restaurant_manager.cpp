#include "game/restaurant/restaurant_manager.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"

namespace game {
namespace {

void Show(const eng::Ref<eng::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

void RestaurantManager::Start() {
  StartRestaurant();
}

void RestaurantManager::StartRestaurant() {
  const eng::SettingsStore& store = world().store();
  const bool open = store.GetInt(keys::kRestaurantOpen, 0) != 0;
  Show(buttonMergeStop, !open);
  Show(sliderRestOpen, !open);
  Show(kitchen, open);
  const bool leveled = store.GetInt(keys::kRestaurantLevel, 0) != 0;
  Show(timerRestProfit, leveled);
  Show(chef, leveled);
  Show(tableProfit, leveled);
  Show(buttonMenuStop, !leveled);
}

}  // namespace game
