#pragma once
// What a claimed task reward looks like: a "+N" with a crystal flies from the claim button to the
// crystal counter and fades on the way (gone within its second), and the counter pulses as it
// arrives.

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class ScalingText;

class ClaimFeedback : public eng::Component {
  LK_COMPONENT(ClaimFeedback)
  LK_FIELDS(layer, crystalsCounter, crystalsPulse, flightSeconds)

 public:
  eng::Ref<eng::GameObject> layer;               // the canvas the number is made under
  eng::Ref<eng::RectTransform> crystalsCounter;  // where it flies to
  eng::Ref<ScalingText> crystalsPulse;           // the counter's pulse
  float flightSeconds = 0.8f;

  // Sends `amount` on its way from the middle of `from`.
  void Play(const eng::BigAmount& amount, const eng::RectTransform& from);
};

}  // namespace game
