#pragma once
// The button that collects a finished profit cycle and starts the next one.

#include "engine/core/component.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class RestaurantProfit;
class TimerRestProfit;

class ButtonRestProfit : public eng::Component {
  LK_COMPONENT(ButtonRestProfit)
  LK_FIELDS(restaurantProfit, particleSystemCoin, timerRestProfit)

 public:
  eng::Ref<RestaurantProfit> restaurantProfit;
  eng::Ref<eng::ParticleSystem> particleSystemCoin;
  eng::Ref<TimerRestProfit> timerRestProfit;

  // What a tap does.
  void CollectProfit();

  bool ReceivesPointer() const override { return true; }
  void OnPointerClick(eng::PointerEvent& event) override;
  std::optional<bool> InspectInteractable() const override;
};

}  // namespace game
