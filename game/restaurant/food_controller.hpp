#pragma once
// One dish card of the menu: the picture, the name, the profit factor, what unlocks the dish
// (its pond and the restaurant level) and the buy button with the price in crystals. A dish is
// bought once and for good.

#include <string>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/restaurant/food_info.hpp"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class FoodManager;
class ScreenScroll;

class FoodController : public eng::Component {
  LK_COMPONENT(FoodController)
  LK_FIELDS(foodInfo, screenScroll, foodManager, xCurrentText, foodName, pondName, levelRest,
            priceFoodButtonText, foodSprite, fishIcon, starIcon, spriteButton, neededBlock,
            foodPurchaseButton, _imageBuy, _imageNot, idFood, statusFood, foodCrystals,
            namePrefFood)

 public:
  FoodInfoRef foodInfo;
  eng::Ref<ScreenScroll> screenScroll;
  eng::Ref<FoodManager> foodManager;
  eng::Ref<eng::Text> xCurrentText;
  eng::Ref<eng::Text> foodName;
  eng::Ref<eng::Text> pondName;
  eng::Ref<eng::Text> levelRest;
  eng::Ref<eng::Text> priceFoodButtonText;
  eng::Ref<eng::Image> foodSprite;
  eng::Ref<eng::Image> fishIcon;
  eng::Ref<eng::Image> starIcon;
  eng::Ref<eng::Image> spriteButton;
  eng::Ref<eng::GameObject> neededBlock;  // the requirements, while not bought
  eng::Ref<eng::Button> foodPurchaseButton;
  std::string _imageBuy;  // the button's sprite when the dish can be bought
  std::string _imageNot;  // and when it cannot

  // Bound to the buy button: pays, stores the dish as bought and tells the restaurant.
  void PurchaseFood();
  bool IsAffordableFood();
  void AddButtonState(int state);
  // Fills the card and refreshes its button.
  void InitializationFood();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The card sits in a closed menu, which may refresh it before the card itself starts: the
  // record's id and key are taken on first use.
  void ReadRecord();
  void ButtonFoodActive();

  int idFood = 0;
  int statusFood = 0;           // 1 once bought
  eng::BigAmount foodCrystals;  // the price the last affordability test read
  std::string namePrefFood;     // "Kingfish_Steak1_status"
};

}  // namespace game
