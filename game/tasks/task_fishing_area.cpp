/*
 * Builds the panel message from the current task index and sends it when the object is active in
 * the hierarchy.
 */
#include "game/tasks/task_fishing_area.hpp"

#include "engine/core/game_object.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

void TaskFishingArea::Announce() {
  if (gameObject().activeInHierarchy())
    MetagameEventManager::SendMovePanelTask("Unlock Lake " + std::to_string(taskIndex));
}

}  // namespace game
