/*
 * Pops a label up and back, with its distance, growth and speed open to tuning.
 */
#pragma once
// A rise-and-grow pop of a stand label.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Text;
}

namespace game {

class InventoryTextAnimator : public eng::Component {
  LK_COMPONENT(InventoryTextAnimator)
  LK_FIELDS(inventoryRateXText, animationDuration, moveDistance, scaleMultiplier, originalPosition_,
            originalScale_)

 public:
  eng::Ref<eng::Text> inventoryRateXText;
  // Seconds for each half of the pop, so rise and return together take twice this.
  float animationDuration = 0.5f;
  float moveDistance = 10;
  float scaleMultiplier = 1.5f;

  void AnimateText(float value);

 protected:
  void Start() override;

 private:
  // The rest pose, read from the label in Start.
  eng::Vec3 originalPosition_{};
  eng::Vec3 originalScale_{1, 1, 1};
};

}  // namespace game
