/*
 * Offers the dish task by the stored restaurant level, where a missing key reads as 0, and
 * announces it under a fixed text.
 */
#include "game/tasks/task_food_opening.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

bool TaskFoodOpening::Available() const {
  return world().store().GetInt(keys::kRestaurantLevel, 0) != 0;
}

void TaskFoodOpening::Announce() {
  MetagameEventManager::SendMovePanelTask("Food");
}

}  // namespace game
