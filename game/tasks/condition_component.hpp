#pragma once
// The validity flag of a task element: whether it has a task to show. Task elements and managers
// raise it when they set a task up and lower it when they have none; the task panel reads it to
// choose which elements may be shown.

#include "engine/core/component.hpp"

namespace game {

class ConditionComponent : public eng::Component {
  LK_COMPONENT(ConditionComponent)
  LK_FIELDS(isValid_)

 public:
  bool isValid() const { return isValid_; }

  // The element has a task set up: the panel may show it.
  void OfferTask() { isValid_ = true; }
  // The element has no task for now (all done, or none can be finished): the panel hides it.
  void WithdrawTask() { isValid_ = false; }

 private:
  bool isValid_ = true;
};

}  // namespace game
