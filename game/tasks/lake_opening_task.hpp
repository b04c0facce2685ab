#pragma once
// Unlock a lake: the n-th task of its list names lake n + 1 and completes with one report.

#include "game/tasks/base_task.hpp"

namespace game {

class LakeOpeningTask : public BaseTask {
 public:
  LakeOpeningTask() { taskType = TaskType::OpeningLake; }
  void InitializeTask(int taskNumber) override;
  std::string GetTaskDescription() const override { return taskName; }
  eng::BigAmount GetMaxValue() const override { return TargetProgress(); }
};

}  // namespace game
