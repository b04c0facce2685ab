#pragma once
// One pond's entry in the fish list: the fish level 1 to 10 and the crystal
// price of the next, shown on its button. Its object's name is the key the level is stored under.

#include "engine/core/component.hpp"
#include "game/ponds/pond_content.hpp"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

class FishRenovationController : public eng::Component {
  LK_COMPONENT(FishRenovationController)
  LK_FIELDS(inventoryInfo, sliderFishList, sliderFishPopup, namePondText, namePondTextPopup,
            spriteFish, spriteFishPopup, nameFishText, nameFishTextPopup, levelFishText,
            levelFishTextPopup, descriptionTextPopup, priceFishTextPopup, profitFishTextPopup,
            renovationrFishButton, textFishButton, priceFishIcon, currentMinValue, currentMaxValue,
            idFish_, levelFish_, fishCrystals_)

 public:
  InventoryInfoRef inventoryInfo;
  eng::Ref<eng::Slider> sliderFishList;
  eng::Ref<eng::Slider> sliderFishPopup;
  eng::Ref<eng::Text> namePondText;
  eng::Ref<eng::Text> namePondTextPopup;
  eng::Ref<eng::Image> spriteFish;
  eng::Ref<eng::Image> spriteFishPopup;
  eng::Ref<eng::Text> nameFishText;
  eng::Ref<eng::Text> nameFishTextPopup;
  eng::Ref<eng::Text> levelFishText;
  eng::Ref<eng::Text> levelFishTextPopup;
  eng::Ref<eng::Text> descriptionTextPopup;
  eng::Ref<eng::Text> priceFishTextPopup;
  eng::Ref<eng::Text> profitFishTextPopup;
  eng::Ref<eng::Button> renovationrFishButton;
  eng::Ref<eng::Text> textFishButton;  // the next level's price on the button, "MAX" at the top
  eng::Ref<eng::GameObject> priceFishIcon;  // the crystal beside the price (may be unset)
  int currentMinValue = 0;
  int currentMaxValue = 10;

  void InitializationFish();
  void RenovationFish();
  bool IsAffordableFish();

 protected:
  void Start() override;

 private:
  int PriceOfLevel(int level) const;

  int idFish_ = 0;
  int levelFish_ = 1;
  int fishCrystals_ = 0;
};

}  // namespace game
