#pragma once
// What the crystal and the coin list managers share: they step through an authored list of task
// records that repeats from its start, keep the index and the progress of the current record in
// the store, and pay its reward. While the panel that shows them (`popupBigTask`) is hidden, a
// completed task is claimed at once; while it shows, the reward waits for the continue button.

#include <string>
#include <string_view>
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

class CrystalsRewardTask;

class RepeatingTaskManager : public eng::Component {
 public:
  eng::Ref<CrystalsRewardTask> crystalsRewardTask;
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::Text> taskText;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Button> continueButton;
  eng::Ref<eng::Text> buttonRewardText;
  eng::Ref<eng::Image> taskImage;
  eng::Ref<eng::GameObject> popupBigTask;
  std::vector<BaseTaskRef> taskList;

  // Sets up the record at the current index (the list starts again past its end).
  void InitializeCurrentTask();
  // The continue button: pays the reward and moves on to the next record.
  void ContinueTasks();
  void UpdateCrystalReward(int value);

  const BaseTaskRef& CurrentTask() const { return currentTask; }
  int TaskIndex() const { return taskIndex; }
  const eng::BigAmount& Reward() const { return reward; }
  bool UpdateActivation() const { return updateActivation; }

 protected:
  struct Settings {
    std::string_view indexKey;
    std::string_view progressKey;
    std::string_view title;  // the task text and the completion banner
    bool logsReports;        // the crystal manager names what it refuses
  };
  virtual const Settings& settings() const = 0;
  // The element's progress part, hidden while a reward waits.
  virtual eng::GameObject* TaskPopup() const = 0;
  // Becomes the single instance of its class, or destroys its object.
  virtual void ClaimInstance() = 0;

  void Awake() override { ClaimInstance(); }
  void Start() override;
  // A report of progress of `taskType` to the current record.
  void Report(const eng::BigAmount& value, TaskType taskType);

  BaseTaskRef currentTask;
  int taskIndex = 0;
  eng::BigAmount currentProgressToSet = 0;
  eng::BigAmount reward;
  bool updateActivation = true;
  bool isUpdating = false;

 private:
  void Load();
  void Save();
  void ShowTask();
  void CompleteTask();
};

}  // namespace game
