#pragma once
// Replays a particle burst from its start.

#include "engine/core/component.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class PlayFx : public eng::Component {
  LK_COMPONENT(PlayFx)
  LK_FIELDS(particleSystemCoin)

 public:
  eng::Ref<eng::ParticleSystem> particleSystemCoin;

  void FxPlay();
};

}  // namespace game
