#pragma once
// The list of stand-upgrade tasks of the open ponds; the stands report every upgrade of the
// stand of the current task (`idInventorTask`) to it. The list repeats; its index and each
// pond's progress are stored ("TaskIndexUpgrades", "TaskProgress_" + pond id). A completed task
// waits for the player's tap on the continue button. Single instance.

#include <memory>
#include <string>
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

class TaskManagerUpgrades : public eng::Component, public StandUpgradeReport {
  LK_COMPONENT(TaskManagerUpgrades)
  LK_FIELDS(crystalsRewardTask, progressSlider, taskText, progressText, continueButton,
            buttonRewardText, taskImage, popupTaskUpgrades, popupBigTask, taskList,
            filteredTaskList, currentTask, taskIndex, currentProgressToSet, reward,
            updateActivation, idInventorTask, isUpdating, conditionComponent)

 public:
  static TaskManagerUpgrades* Instance();

  eng::Ref<CrystalsRewardTask> crystalsRewardTask;
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::Text> taskText;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Button> continueButton;
  eng::Ref<eng::Text> buttonRewardText;
  eng::Ref<eng::Image> taskImage;
  eng::Ref<eng::GameObject> popupTaskUpgrades;
  eng::Ref<eng::GameObject> popupBigTask;
  std::vector<BaseTaskRef> taskList;
  std::vector<BaseTaskRef> filteredTaskList;
  int idInventorTask = 0;  // the stand whose upgrades count: the current task's pond
  // Not valid while no bought stand can make another upgrade; optional.
  eng::Ref<ConditionComponent> conditionComponent;

  // Set-up: the open ponds' tasks, the stored index and progress, the current task.
  void InitializeTask();
  // A stand's new counter after an upgrade of the stand `idInventorTask`.
  void UpdateProgress(const eng::BigAmount& value, TaskType taskType);
  // Any stand's upgrade: counted when it is the stand `idInventorTask`.
  void StandUpgraded(int standId, int upgrades) override;
  void UpdateCrystalReward(int value);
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
  void OnPondPurchased(int pondId);
  void FilterTasks();
  void LoadProgress();
  void SetCurrentTask();
  // The record to show from `taskIndex` on: a stand at or near its top hands the task to the next
  // bought stand with room; none left to upgrade, none.
  BaseTaskRef ChooseTask();
  // The drawn target kept while the task is on the panel, never past the stand's top.
  void KeepTarget(BaseTask& task, int upgradesLeft);
  void ShowTask();
  void CompleteTask();
  void Save();

  BaseTaskRef currentTask;
  int taskIndex = 0;
  eng::BigAmount currentProgressToSet = 0;  // kept for the record; the stored progress is per pond
  eng::BigAmount reward;
  bool updateActivation = true;
  bool isUpdating = false;
};

}  // namespace game
