#pragma once
// A button that pops when it appears (to 1.15 and back to 1) and shrinks away when it is used.

#include "engine/core/component.hpp"

namespace eng {
class RectTransform;
}

namespace game {

class ButtonAnimationController : public eng::Component {
  LK_COMPONENT(ButtonAnimationController)
  LK_FIELDS(rectTransform)

 public:
  static constexpr float kPopScale = 1.15f;
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kSettleSeconds = 0.1f;
  static constexpr float kShrinkSeconds = 0.2f;

  eng::Ref<eng::RectTransform> rectTransform;  // its own when not set

  // Shrinks the button to nothing, then hides its object.
  void ButtonClickActive();

 protected:
  void OnEnable() override;

 private:
  eng::Transform& Target() const;
};

}  // namespace game
