/*
 * Passes a press on to the row controller, whose swap does nothing unless entry 0 is shown and
 * entry 4 hidden.
 */
#include "game/tasks/button_tasks_manager.hpp"

#include "engine/core/game_object.hpp"
#include "game/tasks/horizontal_layout_controller.hpp"

namespace game {

void ButtonTasksManager::UpdateStateTask() {
  HorizontalLayoutController& row = *horizontalLayoutController;
  row.SwapObjects(*row.contentObjects.at(0), *row.contentObjects.at(4));
}

}  // namespace game
