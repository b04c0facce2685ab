#pragma once
// The list of stand-upgrade tasks of the open ponds; the stands report every
// upgrade to it. This is the manager's set-up and report path; its reward and
// display come with the tasks.

#include <memory>
#include <string>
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

std::string FieldTextOf(const BaseTaskRef& task);

class TaskManagerUpgrades : public eng::Component {
  LK_COMPONENT(TaskManagerUpgrades)
  LK_FIELDS(progressSlider, taskText, progressText, continueButton, buttonRewardText, taskImage,
            popupTaskUpgrades, popupBigTask, taskList, filteredTaskList, currentTask, taskIndex,
            currentProgressToSet, reward, updateActivation, idInventorTask, isUpdating)

 public:
  static TaskManagerUpgrades* Instance();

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
  BaseTaskRef currentTask;
  int taskIndex = 0;
  eng::BigAmount currentProgressToSet = 0;
  eng::BigAmount reward;
  bool updateActivation = true;
  int idInventorTask = 0;
  bool isUpdating = false;

  void InitializeTask();
  void UpdateProgress(const eng::BigAmount& value, TaskType taskType);
  void UpdateCrystalReward(int value);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FilterTasks();
  void SetCurrentTask();
  void Save();
};

}  // namespace game
