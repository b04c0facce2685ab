#pragma once
// The older list of lake-opening tasks: it steps once through its list, each task's progress a
// stored fraction ("LakeTask_{n}_Progress", n the task's index) and its completion marked
// ("LakeTask_{n}_Completed"); at the end it reads "All lakes are unlocked!" and is no longer
// valid for the task panel. A completed task waits for the player's tap. Single instance.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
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

class TaskManagerLakes : public eng::Component {
  LK_COMPONENT(TaskManagerLakes)
  LK_FIELDS(crystalsRewardTask, progressSlider, taskText, progressText, continueButton,
            buttonRewardText, taskImage, popupTaskLakes, popupBigTask, taskList, currentTask,
            taskIndex, currentProgressToSet, reward, updateActivation, conditionComponent,
            isUpdating, isCompleting, isContinuing)

 public:
  static TaskManagerLakes* Instance();

  eng::Ref<CrystalsRewardTask> crystalsRewardTask;
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::Text> taskText;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Button> continueButton;
  eng::Ref<eng::Text> buttonRewardText;
  eng::Ref<eng::Image> taskImage;
  eng::Ref<eng::GameObject> popupTaskLakes;
  eng::Ref<eng::GameObject> popupBigTask;
  std::vector<BaseTaskRef> taskList;
  eng::Ref<ConditionComponent> conditionComponent;

  // Progress `value` (a fraction of the task) of lake `lakeId`; only the current task's lake and
  // kind count.
  void UpdateProgressForLake(int lakeId, TaskType taskType, float value);
  // The continue button: pays the reward and moves on to the next task.
  void ContinueTasks();

  const BaseTaskRef& CurrentTask() const { return currentTask; }
  int TaskIndex() const { return taskIndex; }
  float CurrentProgressToSet() const { return currentProgressToSet; }
  const eng::BigAmount& Reward() const { return reward; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void StartInitialize(int value);
  void UpdateCrystalReward(int value);
  void InitializeCurrentTask();
  void ShowTask();
  void Report(float value, TaskType taskType);
  void CompleteTask();
  void EndAllTasks();
  void Save();

  BaseTaskRef currentTask;
  int taskIndex = 0;
  float currentProgressToSet = 0;
  eng::BigAmount reward;
  bool updateActivation = true;
  bool isUpdating = false;
  bool isCompleting = false;
  bool isContinuing = false;
};

}  // namespace game
