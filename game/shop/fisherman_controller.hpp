#pragma once
// A fisherman figure of the pond world: whenever it is shown, and when told of a renovation
// (whose arguments change nothing), it sets its animation going and plays its effect.

#include "engine/core/component.hpp"

namespace eng {
class ParticleSystem;
class SpriteAnimator;
}  // namespace eng

namespace game {

class FishermanController : public eng::Component {
  LK_COMPONENT(FishermanController)
  LK_FIELDS(particleSystemFisherman, animatorFisherman)

 public:
  eng::Ref<eng::ParticleSystem> particleSystemFisherman;
  eng::Ref<eng::SpriteAnimator> animatorFisherman;

  void RenovationFisherman(int id, int level);

 protected:
  void OnEnable() override;

 private:
  void Animate();
};

}  // namespace game
