#pragma once
// Shows that a horizontal scroll view holds more than it shows: a marker at each end that is
// shown while content lies hidden past that end.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {
class GameObject;
class ScrollRect;
}  // namespace eng

namespace game {

class ScrollHint : public eng::Component {
  LK_COMPONENT(ScrollHint)
  LK_FIELDS(scrollRect, moreLeft, moreRight)

 public:
  eng::Ref<eng::ScrollRect> scrollRect;
  eng::Ref<eng::GameObject> moreLeft;   // shown while content is hidden on the left
  eng::Ref<eng::GameObject> moreRight;  // shown while content is hidden on the right

 protected:
  void LateUpdate() override;

 private:
  bool measured_ = false;
  eng::Vec2 lastPosition_{};
  eng::Vec2 lastSize_{};
};

}  // namespace game
