#pragma once
// Put on a control that leads the tutorial on: pressed, it announces its step, but only while the
// stored step is below it, so a later press (or one out of turn) changes nothing.

#include "engine/core/component.hpp"

namespace game {

class TutorialButton : public eng::Component {
  LK_COMPONENT(TutorialButton)
  LK_FIELDS(currentStep_)

 public:
  int currentStep() const { return currentStep_; }

  // Bound to the control with the step it leads to.
  void SendStepNumberTutorial(int value);

 protected:
  void Start() override;

 private:
  int currentStep_ = 0;  // the stored step, as last read
};

}  // namespace game
