#pragma once
// Upgrade a stand: from the stand's level (its upgrade counter, 1 when still 0) up to that level
// plus 15 to 34, drawn anew at every set-up. Progress is the stand's counter itself.

#include "game/tasks/base_task.hpp"

namespace game {

class UpgradeTask : public BaseTask {
 public:
  static constexpr int kFewestUpgrades = 15;
  static constexpr int kMostUpgrades = 34;

  UpgradeTask() { taskType = TaskType::Upgrade; }
  void InitializeTask(int taskNumber) override;
  std::string GetTaskDescription() const override;
  // Takes `value` (the stand's new counter) as the progress.
  bool UpdateProgress(const eng::BigAmount& value, bool updateActivation) override;
  eng::BigAmount GetMaxValue() const override { return TargetProgress(); }
  // A target drawn earlier, kept while the task is on the panel.
  void SetTarget(const eng::BigAmount& target) {
    requiredAmount = target;
    setTargetProgress(target);
  }
};

}  // namespace game
