#pragma once
// A single hop of an object in place, skipped while one is running.

#include "engine/core/component.hpp"

namespace game {

class BounceAnimation : public eng::Component {
  LK_COMPONENT(BounceAnimation)
  LK_FIELDS(objectToBounce, jumpHeight, jumpDuration, isBouncing_)

 public:
  eng::Ref<eng::GameObject> objectToBounce;
  float jumpHeight = 0.5f;
  float jumpDuration = 0.3f;

  bool isBouncing() const { return isBouncing_; }

  void BounceBox();
  void StartBounceC();

 private:
  bool isBouncing_ = false;
};

}  // namespace game
