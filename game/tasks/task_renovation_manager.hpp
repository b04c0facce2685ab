#pragma once
// The list of lake renovation tasks of the open ponds; pond renovation reports every step to it.
// A task is done for good once its lake's "Lake_{n}_Level" reaches its tier; the list does not
// repeat, and once every open lake is done the element reads "All lakes are renovated!" and is
// no longer valid for the task panel. A completed task waits for the player's tap. Single
// instance.
//
// The set-up always starts at the first open task not yet done: done tasks are left out of the
// list, so an index stored against an older list would skip tasks or end it early. A task whose
// lake has already reached its tier when it comes up is complete at once, and a set-up asked for
// while a reward waits runs after the tap, so the waiting reward is never dropped.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/ponds/task_progress_reports.hpp"
#include "game/tasks/base_task.hpp"

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

class ConditionComponent;
class CrystalsRewardTask;
class LayoutManager;

class TaskRenovationManager : public eng::Component, public PondRenovationReport {
  LK_COMPONENT(TaskRenovationManager)
  LK_FIELDS(crystalsRewardTask, progressSlider, taskText, progressText, continueButton,
            buttonRewardText, taskImage, popupTaskRenovation, popupBigTask, iconRewards, taskList,
            filteredTaskList, currentTask, taskIndex, currentProgressToSet, reward,
            updateActivation, idInventorTask, conditionComponent, layoutManager)

 public:
  static TaskRenovationManager* Instance();

  eng::Ref<CrystalsRewardTask> crystalsRewardTask;
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::Text> taskText;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Button> continueButton;
  eng::Ref<eng::Text> buttonRewardText;
  eng::Ref<eng::Image> taskImage;
  eng::Ref<eng::GameObject> popupTaskRenovation;
  eng::Ref<eng::GameObject> popupBigTask;
  eng::Ref<eng::GameObject> iconRewards;  // shown with the progress bar
  std::vector<BaseTaskRef> taskList;
  std::vector<BaseTaskRef> filteredTaskList;
  int idInventorTask = 0;  // the keys' pond: the current task's, at first the authored one
  eng::Ref<ConditionComponent> conditionComponent;
  eng::Ref<LayoutManager> layoutManager;  // the panel it sits in; not used

  // Set-up: the open ponds' tasks not done yet, the stored progress, the current task.
  void InitializeTask();
  void StartInitializeTask(int value);
  // A pond's new renovation level.
  void UpdateProgress(int value, TaskType taskType, int pondId);
  void PondRenovated(int pondId, int level) override {
    UpdateProgress(level, TaskType::RenovationLake, pondId);
  }
  // The continue button: pays the reward and moves on to the next task.
  void ContinueTasks();

  const BaseTaskRef& CurrentTask() const { return currentTask; }
  int TaskIndex() const { return taskIndex; }
  const eng::BigAmount& Reward() const { return reward; }
  bool UpdateActivation() const { return updateActivation; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static bool IsCompleted(const BaseTask& task);
  void FilterTasks();
  void SkipCompleted();
  void SetCurrentTask();
  void CompleteIfReached();
  void ShowTask();
  void CompleteTask();
  void EndAllTasks();
  void Save();

  BaseTaskRef currentTask;
  int taskIndex = 0;
  float currentProgressToSet = 0;  // the stored progress, a fraction of the target
  eng::BigAmount reward;
  bool updateActivation = true;
  bool storedProgressRead = true;
  bool setUpAfterClaim = false;
};

}  // namespace game
