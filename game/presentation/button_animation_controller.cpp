/*
 * Enabling the component plays the pop, and ButtonClickActive plays the shrink and then
 * deactivates the object. Both animate the scale of the one transform that Target picks.
 */
#include "game/presentation/button_animation_controller.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

eng::Transform& ButtonAnimationController::Target() const {
  return rectTransform ? rectTransform->transform() : transform();
}

void ButtonAnimationController::OnEnable() {
  eng::Transform& target = Target();
  eng::Tweens::KillTweensOf(target);
  // The shrink leaves the scale at 0, so a button shown again has to be reset before it pops.
  target.setLocalScale({1, 1, 1});
  const eng::Ref<ButtonAnimationController> self(this);
  // Back to rest however the pop ends, also when something stops it half way.
  eng::Tweens::Scale(target, kPopScale, kPopSeconds).SetEase(eng::Ease::InBack).OnKill([self] {
    // Nothing is started on a button that has been destroyed or hidden in the meantime.
    if (self && self->isActiveAndEnabled()) eng::Tweens::Scale(self->Target(), 1.f, kSettleSeconds);
  });
}

void ButtonAnimationController::ButtonClickActive() {
  eng::Transform& target = Target();
  eng::Tweens::KillTweensOf(target);
  const eng::Ref<eng::GameObject> object(gameObject());
  eng::Tweens::Scale(target, 0.f, kShrinkSeconds).SetEase(eng::Ease::InBack).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

}  // namespace game
