/*
 * BounceBox starts one jump tween and holds isBouncing_ until the completion callback clears it;
 * calls made in between are logged and dropped.
 */
#include "game/presentation/bounce_animation.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"

namespace game {

void BounceAnimation::BounceBox() {
  const float now = static_cast<float>(world().time());
  if (isBouncing_) {
    world().log().Info(fmt::format("Bounce skipped at {0} because it's already bouncing.", now));
    return;
  }
  isBouncing_ = true;
  world().log().Info(fmt::format("Bounce started at {0}", now));
  eng::Transform& target = objectToBounce->transform();
  eng::Ref<BounceAnimation> self(this);
  // The end point is the current position, so the object lands where it took off. The callback
  // runs later and holds a Ref, because the component may be gone by then.
  eng::Tweens::Jump(target, target.position(), jumpHeight, 1, jumpDuration)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete([self] {
        if (!self) return;
        self->isBouncing_ = false;
        self->world().log().Info(
            fmt::format("Bounce completed at {0}", static_cast<float>(self->world().time())));
      });
}

void BounceAnimation::StartBounceC() {
  BounceBox();
}

}  // namespace game
