/*
 * Filters dish records by their stored purchase flags; skipped dishes leave no gap, so a position
 * in the result need not match one in the input.
 */
#include "game/restaurant/sprite_food_manager.hpp"

#include "engine/core/world.hpp"

namespace game {

std::vector<std::string> SpriteFoodManager::GetActiveSprites(
    const std::vector<FoodInfoRef>& foodInfoArray) {
  const eng::SettingsStore& store = eng::World::Current().store();
  std::vector<std::string> sprites;
  for (const FoodInfoRef& food : foodInfoArray) {
    if (!food || food->spriteFood().empty()) continue;
    if (store.GetInt(DishKey(*food), 0) == 1) sprites.push_back(food->spriteFood());
  }
  return sprites;
}

}  // namespace game
