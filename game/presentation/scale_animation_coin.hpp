#pragma once
// A slow breathing of its object, forever: from `scaleStart` to `scaleEnd` in `duration` and back.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class ScaleAnimationCoin : public eng::Component {
  LK_COMPONENT(ScaleAnimationCoin)
  LK_FIELDS(scaleStart, scaleEnd, duration)

 public:
  eng::Vec3 scaleStart{0.8f, 0.8f, 0.8f};
  eng::Vec3 scaleEnd{0.9f, 0.9f, 0.9f};
  float duration = 1;

 protected:
  void Start() override;
};

}  // namespace game
