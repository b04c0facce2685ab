#include "game/tasks/base_task.hpp"

#include <fmt/format.h>

namespace game {

void BaseTask::InitializeTask(int /*taskNumber*/) {}

std::string BaseTask::GetTaskDescription() const {
  return fmt::format("Task: {0} - Collect {1} items.", taskName, requiredAmount);
}

bool BaseTask::UpdateProgress(const eng::BigAmount& value, bool updateActivation) {
  if (!updateActivation) return false;
  currentProgress_ += value;
  return currentProgress_ >= targetProgress_;
}

eng::BigAmount BaseTask::GetMaxValue() const {
  return requiredAmount;
}

}  // namespace game
