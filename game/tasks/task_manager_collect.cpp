/*
 * Supplies the shared repeating task logic with the coin list's storage keys and title, and gives
 * access to the single instance.
 */
#include "game/tasks/task_manager_collect.hpp"

#include "game/common/single_instance.hpp"
#include "game/common/stored_keys.hpp"

namespace game {

TaskManagerCollect* TaskManagerCollect::Instance() {
  return InstanceOf<TaskManagerCollect>();
}

void TaskManagerCollect::ClaimInstance() {
  ClaimSingleInstance(*this);
}

const RepeatingTaskManager::Settings& TaskManagerCollect::settings() const {
  // Built on the first call and kept, because callers get a reference to it.
  static const Settings kSettings{keys::kTaskIndexCoin, keys::kTaskProgressCoin, "Collect Coins",
                                  false};
  return kSettings;
}

}  // namespace game
