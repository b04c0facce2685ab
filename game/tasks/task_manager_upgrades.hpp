#pragma once
// The list of stand-upgrade tasks of the open ponds; the stands report every
// upgrade to it. This is the manager's set-up and report path; its reward and
// display come with the tasks.

#include "engine/data/big_amount.hpp"
#include "game/tasks/list_task_manager.hpp"

namespace game {

class TaskManagerUpgrades : public ListTaskManager {
  LK_COMPONENT(TaskManagerUpgrades)
  LK_FIELDS(progressSlider, taskText, progressText, continueButton, buttonRewardText, taskImage,
            popupTaskUpgrades, popupBigTask, taskList, filteredTaskList_, currentTask_, taskIndex_,
            currentProgressToSet_, reward_, updateActivation_, idInventorTask_, isUpdating_)

 public:
  static TaskManagerUpgrades* Instance();

  eng::Ref<eng::GameObject> popupTaskUpgrades;

  void InitializeTask();
  void UpdateProgress(const eng::BigAmount& value, TaskType taskType);
  void UpdateCrystalReward(int value);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Save();

  eng::BigAmount currentProgressToSet_ = 0;
  bool isUpdating_ = false;
};

}  // namespace game
