#pragma once
// A button of the scene that swaps the first task object of a row for the fifth.

#include "engine/core/component.hpp"

namespace game {

class HorizontalLayoutController;

class ButtonTasksManager : public eng::Component {
  LK_COMPONENT(ButtonTasksManager)
  LK_FIELDS(horizontalLayoutController, indexPlaneTasks)

 public:
  eng::Ref<HorizontalLayoutController> horizontalLayoutController;
  int indexPlaneTasks = 0;

  // Swaps entry 0 of the row for entry 4; a row shorter than five throws.
  void UpdateStateTask();
};

}  // namespace game
