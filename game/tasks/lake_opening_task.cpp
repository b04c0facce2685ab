/*
 * Fills a one-step record: task 1 becomes "Unlock Lake 2" with a target of 1.
 */
#include "game/tasks/lake_opening_task.hpp"

#include <fmt/format.h>

namespace game {

void LakeOpeningTask::InitializeTask(int taskNumber) {
  taskName = fmt::format("Unlock Lake {0}", taskNumber + 1);
  requiredAmount = 1;
  setCurrentProgress(0);
  setTargetProgress(1);
  minValue = 0;
}

}  // namespace game
