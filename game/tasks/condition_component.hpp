#pragma once
// The validity flag of a task element: whether it has a task to show. Task elements and managers
// set it; the task panel reads it to choose which elements may be shown.

#include "engine/core/component.hpp"

namespace game {

class ConditionComponent : public eng::Component {
  LK_COMPONENT(ConditionComponent)
  LK_FIELDS(isValid)

 public:
  bool isValid = true;
};

}  // namespace game
