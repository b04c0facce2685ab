#pragma once
// Collect coins: ten hours of the stands' mean income per minute (600 x "INVENTORY_SUM_RPM").

#include "game/tasks/base_task.hpp"

namespace game {

class CoinCollectionTask : public BaseTask {
 public:
  static constexpr int kMinutesOfIncome = 600;

  CoinCollectionTask() { taskType = TaskType::CoinCollection; }
  // The task number is not used. A mean income that does not parse throws.
  void InitializeTask(int taskNumber) override;
  std::string GetTaskDescription() const override;
  eng::BigAmount GetMaxValue() const override { return TargetProgress(); }
};

// 600 x the stored mean income per minute (100 when absent); strict, as the stands write it.
eng::BigAmount CoinCollectionTarget();

}  // namespace game
