#pragma once
// The restaurant's profit of one cycle, in crystals: the base profit times the factor of the
// restaurant level and the factors of the bought dishes, each truncated to a whole number.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/restaurant/food_info.hpp"
#include "game/restaurant/restaurant_info.hpp"

namespace eng {
class Text;
}

namespace game {

class RestaurantProfit : public eng::Component {
  LK_COMPONENT(RestaurantProfit)
  LK_FIELDS(restaurantInfo, foodInfo, profitCoinText, profitCoinUIText, profitButtonText,
            buttonRestaurantProfit, sliderRestaurantProfit, rewardProfit, currentLevel)

 public:
  RestaurantInfoRef restaurantInfo;
  std::vector<FoodInfoRef> foodInfo;  // every dish
  eng::Ref<eng::Text> profitCoinText;
  eng::Ref<eng::Text> profitCoinUIText;
  eng::Ref<eng::Text> profitButtonText;
  eng::Ref<eng::GameObject> buttonRestaurantProfit;
  eng::Ref<eng::GameObject> sliderRestaurantProfit;

  // Recomputes the profit of a cycle (listener of a dish purchase).
  void ProfitUpdate();
  // Pays the profit of a cycle and shows the timer bar again.
  void GetProfitButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  float LevelFactor() const;
  float DishFactor() const;

  eng::BigAmount rewardProfit;
  int currentLevel = 0;           // the restaurant level when the component was created
  bool storedBelowZero_ = false;  // the stored level was no level: its factor is 1, said once
};

}  // namespace game
