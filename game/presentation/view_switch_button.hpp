#pragma once
// A button that takes the camera to the other end of its vertical bounds: from the merge board
// up to the restaurant, and back. Its label names where it goes.

#include <string>

#include "engine/core/component.hpp"

namespace eng {
class Text;
}

namespace game {

class ScreenScroll;

class ViewSwitchButton : public eng::Component {
  LK_COMPONENT(ViewSwitchButton)
  LK_FIELDS(screenScroll, label, upText, downText)

 public:
  eng::Ref<ScreenScroll> screenScroll;
  eng::Ref<eng::Text> label;
  std::string upText;    // shown while the camera is in the lower half: the tap goes up
  std::string downText;  // shown in the upper half

  // Bound to the button.
  void SwitchView();

 protected:
  void LateUpdate() override;

 private:
  bool GoesUp() const;
};

}  // namespace game
