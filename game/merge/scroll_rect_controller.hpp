#pragma once
// Slides the upgrade track to the carried item's family.

#include "engine/core/component.hpp"

namespace eng {
class ScrollRect;
}

namespace game {

class ScrollRectController : public eng::Component {
  LK_COMPONENT(ScrollRectController)
  LK_FIELDS(scrollRect, scrollDuration)

 public:
  eng::Ref<eng::ScrollRect> scrollRect;
  float scrollDuration = 1;

  void ScrollToHiddenContent(float value);

 protected:
  void Start() override;

 private:
  eng::Routine SmoothScroll(float target);
};

}  // namespace game
