/*
 * Sets a record up from its place in the list: task 3 asks for 3 x 30 = 90 crystals, as both the
 * amount shown and the target.
 */
#include "game/tasks/crystal_collection_task.hpp"

#include <fmt/format.h>

namespace game {

void CrystalCollectionTask::InitializeTask(int taskNumber) {
  taskName = "Collect Crystals";
  requiredAmount = eng::BigAmount(taskNumber) * kCrystalsPerStep;
  setCurrentProgress(0);
  setTargetProgress(requiredAmount);
  minValue = 0;
}

std::string CrystalCollectionTask::GetTaskDescription() const {
  return fmt::format("Collect {0} crystals", requiredAmount);
}

}  // namespace game
