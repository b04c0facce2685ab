/*
 * Supplies the shared repeating task logic with the crystal list's storage keys and title, and
 * gives access to the single instance.
 */
#include "game/tasks/task_manager_crystals.hpp"

#include "game/common/single_instance.hpp"
#include "game/common/stored_keys.hpp"

namespace game {

TaskManagerCrystals* TaskManagerCrystals::Instance() {
  return InstanceOf<TaskManagerCrystals>();
}

void TaskManagerCrystals::ClaimInstance() {
  ClaimSingleInstance(*this);
}

const RepeatingTaskManager::Settings& TaskManagerCrystals::settings() const {
  // Static, so the returned reference stays valid after the call ends.
  static const Settings kSettings{keys::kTaskIndexCrystals, keys::kTaskProgressCrystals,
                                  "Collect Crystals", true};
  return kSettings;
}

}  // namespace game
