#pragma once
// Collect crystals: the n-th task of its list asks for n x 30.

#include "game/tasks/base_task.hpp"

namespace game {

class CrystalCollectionTask : public BaseTask {
 public:
  static constexpr int kCrystalsPerStep = 30;

  CrystalCollectionTask() { taskType = TaskType::CrystalCollection; }
  void InitializeTask(int taskNumber) override;
  std::string GetTaskDescription() const override;
  eng::BigAmount GetMaxValue() const override { return TargetProgress(); }
};

}  // namespace game
