#pragma once
// Hides its own object `delayTimer` milliseconds after each time it is shown.

#include "engine/core/component.hpp"
#include "engine/flow/routine.hpp"

namespace game {

class PopupRemove : public eng::Component {
  LK_COMPONENT(PopupRemove)
  LK_FIELDS(delayTimer)

 public:
  int delayTimer = 2000;  // milliseconds

 protected:
  void OnEnable() override;

 private:
  eng::Routine HideAfterDelay();
};

}  // namespace game
