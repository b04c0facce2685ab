#pragma once
// The older row of task panels filled from one task list: panel i shows record i; a completed
// record leaves the list and its panel takes the first record left, or hides when none is.
// Each panel shows its record through its children "TaskText", "ProgressSlider", "ProgressText"
// and "TaskImage". Single instance.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/tasks/base_task.hpp"

namespace eng {
class GameObject;
}

namespace game {

// A panel's entry in inspected fields: "panel: task name".
std::string FieldTextOf(const std::pair<const int, BaseTaskRef>& entry);

class UnifiedTaskManager : public eng::Component {
  LK_COMPONENT(UnifiedTaskManager)
  LK_FIELDS(taskPanels, allTasks, activeTasks)

 public:
  static UnifiedTaskManager* Instance();

  std::vector<eng::Ref<eng::GameObject>> taskPanels;
  std::vector<BaseTaskRef> allTasks;

  // Progress `value` for the record that panel `panelIndex` shows.
  void UpdateProgress(int panelIndex, const eng::BigAmount& value);

  // The record a panel shows, or null.
  BaseTaskRef TaskOf(int panelIndex) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AssignTask(int panelIndex, const BaseTaskRef& task);
  void ShowProgress(int panelIndex, const BaseTask& task);
  void CompleteTask(int panelIndex);

  std::map<int, BaseTaskRef> activeTasks;
};

}  // namespace game
