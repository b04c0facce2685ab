/*
 * Plays a pop on a label: it is shown, rises while growing, sinks back while shrinking, and is
 * hidden at the end.
 */
#include "game/ponds/inventory_text_animator.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/text.hpp"

namespace game {

void InventoryTextAnimator::Start() {
  if (!inventoryRateXText) return;
  // The rest pose is captured once here, so a pop started while the label is still raised returns
  // it to the same place.
  originalPosition_ = inventoryRateXText->transform().localPosition();
  originalScale_ = inventoryRateXText->transform().localScale();
}

void InventoryTextAnimator::AnimateText(float /*value*/) {
  eng::Transform& label = inventoryRateXText->transform();
  inventoryRateXText->gameObject().SetActive(true);
  const eng::Vec3 raised = originalPosition_ + eng::Vec3{0, moveDistance, 0};
  // Each Join runs alongside the Append before it, which gives two phases of animationDuration: 1
  // second in all at the default 0.5.
  eng::Tweens::NewSequence(*this)
      .Append(eng::Tweens::LocalMove(label, raised, animationDuration).SetEase(eng::Ease::OutQuad))
      .Join(eng::Tweens::Scale(label, originalScale_ * scaleMultiplier, animationDuration)
                .SetEase(eng::Ease::OutQuad))
      .Append(eng::Tweens::LocalMove(label, originalPosition_, animationDuration)
                  .SetEase(eng::Ease::InQuad))
      .Join(eng::Tweens::Scale(label, originalScale_, animationDuration).SetEase(eng::Ease::InQuad))
      .OnComplete([this] {
        if (inventoryRateXText) inventoryRateXText->gameObject().SetActive(false);
      });
}

}  // namespace game
