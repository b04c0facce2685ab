#pragma once
// The list of lake renovation tasks; pond renovation reports every step to it.
// This is the manager's set-up, its end of list and its report path; its reward
// and display come with the tasks.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/tasks/task_manager_upgrades.hpp"

namespace game {

class TaskRenovationManager : public eng::Component {
  LK_COMPONENT(TaskRenovationManager)
  LK_FIELDS(progressSlider, taskText, progressText, continueButton, buttonRewardText, taskImage,
            popupTaskRenovation, popupBigTask, iconRewards, taskList, filteredTaskList, currentTask,
            taskIndex, currentProgressToSet, reward, updateActivation, idInventorTask)

 public:
  static TaskRenovationManager* Instance();

  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::Text> taskText;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Button> continueButton;
  eng::Ref<eng::Text> buttonRewardText;
  eng::Ref<eng::Image> taskImage;
  eng::Ref<eng::GameObject> popupTaskRenovation;
  eng::Ref<eng::GameObject> popupBigTask;
  eng::Ref<eng::GameObject> iconRewards;
  std::vector<BaseTaskRef> taskList;
  std::vector<BaseTaskRef> filteredTaskList;
  BaseTaskRef currentTask;
  int taskIndex = 0;
  float currentProgressToSet = 0;
  eng::BigAmount reward;
  bool updateActivation = true;
  int idInventorTask = 0;

  void InitializeTask();
  void StartInitializeTask(int value);
  void UpdateProgress(int value, TaskType taskType, int pondId);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FilterTasks();
  void SetCurrentTask();
  void EndAllTasks();
  void Save();
};

}  // namespace game
