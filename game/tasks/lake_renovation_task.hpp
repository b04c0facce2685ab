#pragma once
// Renovate a lake to a tier: complete when the pond's renovation level reaches `levelTarget`.
// Its description follows the pond's level now, so it always names the next step.

#include "game/tasks/base_task.hpp"

namespace game {

class LakeRenovationTask : public BaseTask {
 public:
  int levelTarget = 0;

  LakeRenovationTask() { taskType = TaskType::RenovationLake; }
  void InitializeTask(int taskNumber) override;
  // "Automate Lake {0}", "Renovate Lake {0} to Tier 1" or "... Tier 2" at pond levels 0, 1, 2;
  // empty at any other level.
  std::string GetTaskDescription() const override;
  // Takes `value` (the pond's new level) as the progress.
  bool UpdateProgress(const eng::BigAmount& value, bool updateActivation) override;
  eng::BigAmount GetMaxValue() const override { return TargetProgress(); }
};

}  // namespace game
