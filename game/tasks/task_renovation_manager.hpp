#pragma once
// The list of lake renovation tasks; pond renovation reports every step to it.
// This is the manager's set-up, its end of list and its report path; its reward
// and display come with the tasks.

#include "game/tasks/list_task_manager.hpp"

namespace game {

class TaskRenovationManager : public ListTaskManager {
  LK_COMPONENT(TaskRenovationManager)
  LK_FIELDS(progressSlider, taskText, progressText, continueButton, buttonRewardText, taskImage,
            popupTaskRenovation, popupBigTask, iconRewards, taskList, filteredTaskList_,
            currentTask_, taskIndex_, currentProgressToSet_, reward_, updateActivation_,
            idInventorTask_)

 public:
  static TaskRenovationManager* Instance();

  eng::Ref<eng::GameObject> popupTaskRenovation;
  eng::Ref<eng::GameObject> iconRewards;

  void InitializeTask();
  void StartInitializeTask(int value);
  void UpdateProgress(int value, TaskType taskType, int pondId);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void EndAllTasks();
  void Save();

  float currentProgressToSet_ = 0;  // the stored progress, as a fraction of the target
};

}  // namespace game
