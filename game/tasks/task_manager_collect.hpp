#pragma once
// The older list-driven coin task: an authored list of coin collection records that repeats
// endlessly, with its index and progress under "TaskIndexCoin" and "TaskProgressCoin". It logs
// nothing about the reports it refuses. Single instance.

#include "game/tasks/repeating_task_manager.hpp"

namespace game {

class TaskManagerCollect : public RepeatingTaskManager {
  LK_COMPONENT(TaskManagerCollect)
  LK_FIELDS(crystalsRewardTask, progressSlider, taskText, progressText, continueButton,
            buttonRewardText, taskImage, popupTaskCollect, popupBigTask, taskList, currentTask,
            taskIndex, currentProgressToSet, reward, updateActivation, isUpdating)

 public:
  static TaskManagerCollect* Instance();

  eng::Ref<eng::GameObject> popupTaskCollect;

  void UpdateProgress(const eng::BigAmount& value, TaskType taskType) { Report(value, taskType); }

 protected:
  const Settings& settings() const override;
  eng::GameObject* TaskPopup() const override { return popupTaskCollect.get(); }
  void ClaimInstance() override;
};

}  // namespace game
