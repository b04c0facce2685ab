#pragma once
// The list-driven crystal task: an authored list of crystal collection records (the n-th asks for
// n x 30) that repeats endlessly, with its index and progress under "TaskIndexCrystals" and
// "TaskProgressCrystals". Single instance.

#include "game/tasks/repeating_task_manager.hpp"

namespace game {

class TaskManagerCrystals : public RepeatingTaskManager {
  LK_COMPONENT(TaskManagerCrystals)
  LK_FIELDS(crystalsRewardTask, progressSlider, taskText, progressText, continueButton,
            buttonRewardText, taskImage, popupTaskCrystals, popupBigTask, taskList, currentTask,
            taskIndex, currentProgressToSet, reward, updateActivation, isUpdating)

 public:
  static TaskManagerCrystals* Instance();

  eng::Ref<eng::GameObject> popupTaskCrystals;

  void UpdateProgressCrystal(const eng::BigAmount& value, TaskType taskType) {
    Report(value, taskType);
  }

 protected:
  const Settings& settings() const override;
  eng::GameObject* TaskPopup() const override { return popupTaskCrystals.get(); }
  void ClaimInstance() override;
};

}  // namespace game
