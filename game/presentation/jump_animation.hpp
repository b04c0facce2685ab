#pragma once
// Hops its object in place when it starts: `jumpCount` jumps of `jumpHeight` in `jumpDuration`.

#include "engine/core/component.hpp"

namespace game {

class JumpAnimation : public eng::Component {
  LK_COMPONENT(JumpAnimation)
  LK_FIELDS(jumpHeight, jumpDuration, jumpCount)

 public:
  float jumpHeight = 2;
  float jumpDuration = 0.3f;
  int jumpCount = 2;

 protected:
  void Start() override;
};

}  // namespace game
