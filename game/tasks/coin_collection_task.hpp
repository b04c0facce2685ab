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

// The mean income per minute the coin tasks count in: the stored one, strict as the stands write
// it, or 100 when absent. A mean of 0 or less (no stand has counted into it yet, or six small
// incomes round down to nothing) reads as absent too: a task of 0 coins would be done by any coin.
eng::BigAmount CoinTaskIncomePerMinute();
// 600 x that income.
eng::BigAmount CoinCollectionTarget();

}  // namespace game
