#pragma once
// Watches a shopper's product and progress ring: two seconds after it starts it calls
// ShopperActive, which does nothing.

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
}

namespace game {

class CircleSliderShopper;

class MonitoringShopper : public eng::Component {
  LK_COMPONENT(MonitoringShopper)
  LK_FIELDS(product, circleSliderShopper)

 public:
  static constexpr double kDelay = 2;  // seconds

  eng::Ref<eng::GameObject> product;
  eng::Ref<CircleSliderShopper> circleSliderShopper;

  void ShopperActive();

 protected:
  void Start() override;
};

}  // namespace game
