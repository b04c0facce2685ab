#pragma once
// The opened box: it bounces, closes after a moment, and hands the stock back to the countdown.

#include "engine/core/component.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class BounceAnimation;
class RestaurantLevelSource;
class TimerBox;

class BoxOpenActivator : public eng::Component {
  LK_COMPONENT(BoxOpenActivator)
  LK_FIELDS(timeToDeactivate, particleSystem, backgroundManager, timerBox, bounceAnimation,
            maxLevelRestaurant_)

 public:
  float timeToDeactivate = 1;
  eng::Ref<eng::ParticleSystem> particleSystem;
  eng::Ref<RestaurantLevelSource> backgroundManager;
  eng::Ref<TimerBox> timerBox;
  eng::Ref<BounceAnimation> bounceAnimation;

  void ActivateObject();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  eng::Routine DeactivateAfterDelay();

  int maxLevelRestaurant_ = 0;
};

}  // namespace game
