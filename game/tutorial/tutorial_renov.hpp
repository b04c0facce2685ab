#pragma once
// Each time its object is shown (the renovation list), it shows the hint to renovate the first
// pond while that pond was never renovated and the player holds more than 5000 coins.

#include "engine/core/component.hpp"

namespace game {

class TutorialRenov : public eng::Component {
  LK_COMPONENT(TutorialRenov)
  LK_FIELDS(tutorialRenov2)

 public:
  static constexpr int kCoinsAbove = 5000;

  eng::Ref<eng::GameObject> tutorialRenov2;

 protected:
  void OnEnable() override;
};

}  // namespace game
