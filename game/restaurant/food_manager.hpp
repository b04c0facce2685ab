#pragma once
// The restaurant's menu: it refreshes every dish card when a dish is bought, a pond opens or a
// stand pays, and marks the menu button while a dish other than the free first one can be
// bought.

#include <vector>

#include "engine/core/component.hpp"

namespace game {

class FoodController;

class FoodManager : public eng::Component {
  LK_COMPONENT(FoodManager)
  LK_FIELDS(foodController, profitTitleStart, profitTitle, notifyPoint, buttonStates)

 public:
  std::vector<eng::Ref<FoodController>> foodController;  // the cards, in dish order
  eng::Ref<eng::GameObject> profitTitleStart;            // until the tutorial's step 9
  eng::Ref<eng::GameObject> profitTitle;
  eng::Ref<eng::GameObject> notifyPoint;
  // A 1 for each card, other than the first dish's, that was buyable at its last refresh.
  std::vector<int> buttonStates;

  void ActiveFoodController();

 protected:
  void Start() override;
};

}  // namespace game
