#pragma once
// The button that opens the restaurant for good. It is shown only once the opening bar is full.

#include "engine/core/component.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class RestaurantManager;

class ButtonRestOpen : public eng::Component {
  LK_COMPONENT(ButtonRestOpen)
  LK_FIELDS(restaurantManager, particleSystemCoin)

 public:
  eng::Ref<RestaurantManager> restaurantManager;
  eng::Ref<eng::ParticleSystem> particleSystemCoin;

  // What a tap does.
  void OpenRestaurant();

  bool ReceivesPointer() const override { return true; }
  void OnPointerClick(eng::PointerEvent& event) override;
  std::optional<bool> InspectInteractable() const override;
};

}  // namespace game
