#pragma once
// What the list-driven task managers share: the authored task list and the display the scene
// wires, the open ponds' tasks picked from the list (in list order), the index of the current
// task among them, the current task itself and its pond. Each manager keeps its own keys, its
// stored progress and its end of the list.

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

class ListTaskManager : public eng::Component {
 public:
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::Text> taskText;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Button> continueButton;
  eng::Ref<eng::Text> buttonRewardText;
  eng::Ref<eng::Image> taskImage;
  eng::Ref<eng::GameObject> popupBigTask;
  std::vector<BaseTaskRef> taskList;  // authored, in list order

  const BaseTaskRef& currentTask() const { return currentTask_; }
  int taskIndex() const { return taskIndex_; }
  // The pond of the current task (0 before there is one).
  int idInventorTask() const { return idInventorTask_; }

 protected:
  enum class Selection { Selected, EmptyList, PastTheEnd };

  // Picks the open ponds' tasks from the list (see FilterOpenPondTasks).
  void FilterTasks();
  // Reads the index stored under `key` (0 when absent).
  void LoadIndex(std::string_view key);
  void StoreIndex(std::string_view key);
  // The task at the index becomes the current one, numbered from 1, and its pond the manager's.
  // An empty list logs "Список задач пуст." and changes nothing; an index past the list wraps to
  // the first task when `wrap`, else changes nothing.
  Selection SelectCurrentTask(bool wrap);
  void HideContinueButton();

  std::vector<BaseTaskRef> filteredTaskList_;
  BaseTaskRef currentTask_;
  int taskIndex_ = 0;
  eng::BigAmount reward_;
  bool updateActivation_ = true;
  int idInventorTask_ = 0;
};

}  // namespace game
