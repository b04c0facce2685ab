/*
 * Animates the box with endless yoyo tweens: a scale pulse from the start, and on request a
 * sequence of jump, shake and return.
 */
#include "game/merge/box_animation.hpp"

#include "engine/tween/tweens.hpp"

namespace game {

void BoxAnimation::Start() {
  // AnimateBox ends its sequence at this position, so it must be recorded before that method is
  // called.
  initialPosition_ = transform().position();
  eng::Tweens::Scale(transform(), 0.45f, 0.7f)
      .SetEase(eng::Ease::OutBack)
      .SetLoops(-1, eng::LoopType::Yoyo);
}

void BoxAnimation::AnimateBox() {
  eng::Transform& t = transform();
  eng::Tweens::NewSequence(gameObject())
      .Append(eng::Tweens::MoveY(t, jumpHeight, jumpDuration).SetEase(eng::Ease::OutQuad))
      .Append(eng::Tweens::ShakePosition(t, shakeDuration, shakeStrength, shakeVibrato,
                                         shakeRandomness, true))
      .Append(eng::Tweens::Move(t, initialPosition_, jumpDuration).SetEase(eng::Ease::InQuad))
      .SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace game
