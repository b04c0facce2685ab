/*
 * Runs the renovation manager's set-up on start; the reference must be set, as it is used
 * unchecked.
 */
#include "game/tasks/initialize_renovation.hpp"

#include "game/tasks/task_renovation_manager.hpp"

namespace game {

void InitializeRenovation::Start() {
  taskRenovationManager->InitializeTask();
}

}  // namespace game
