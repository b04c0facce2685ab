#pragma once
// The stand of one pond: its level, upgrade price, income per cycle, bonus
// steps with their crystals and stars, and the stand panel's labels. The
// stand's keys are prefixed with the panel object's name and the stand id.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/data/big_amount.hpp"
#include "game/ponds/pond_content.hpp"

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

class AutoClickButton;
class InventoryTextAnimator;
class PlayFx;
class TimerAction;

class InventoryController : public eng::Component {
  LK_COMPONENT(InventoryController)
  LK_FIELDS(inventoryInfo, idInventory, basePrice, baseUpdate, counterPrice, multiplierPrice,
            multiplierUpdate, inventoryStart, inventoryFinish, slider, levelText, nameInventoryText,
            priceInventoryText, updateInventoryText, inventoryRateXText, coinButtonText, bonusText,
            textRateXAnimator, inventoryPopup, spriteSliderProducts, updatePurchase,
            autoClickButton, statusCoinN, statusMax, updateButton, bonusStar, colorStar, bonusPopup,
            playFxCrystal, timerAction, levelInventory, counter, n, counterSlider,
            currentResultUpdate, counterStar, counterColorStar, roundedY, inventoryDelayTimer,
            rateXInventory)

 public:
  std::vector<InventoryInfoRef> inventoryInfo;  // indexed by stand id; [0] unused
  int idInventory = 0;
  eng::BigAmount basePrice;
  eng::BigAmount baseUpdate;
  eng::BigAmount counterPrice;
  double multiplierPrice = 0;
  float multiplierUpdate = 0;
  eng::Ref<eng::GameObject> inventoryStart;
  eng::Ref<eng::GameObject> inventoryFinish;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Text> levelText;
  eng::Ref<eng::Text> nameInventoryText;
  eng::Ref<eng::Text> priceInventoryText;
  eng::Ref<eng::Text> updateInventoryText;
  eng::Ref<eng::Text> inventoryRateXText;
  eng::Ref<eng::Text> coinButtonText;
  eng::Ref<eng::Text> bonusText;
  eng::Ref<InventoryTextAnimator> textRateXAnimator;
  eng::Ref<eng::GameObject> inventoryPopup;
  eng::Ref<eng::Image> spriteSliderProducts;
  eng::Ref<eng::Button> updatePurchase;
  eng::Ref<AutoClickButton> autoClickButton;
  eng::Ref<eng::GameObject> statusCoinN;
  eng::Ref<eng::GameObject> statusMax;
  eng::Ref<eng::GameObject> updateButton;
  std::vector<eng::Ref<eng::Image>> bonusStar;
  std::vector<eng::Color> colorStar;
  eng::Ref<eng::GameObject> bonusPopup;
  eng::Ref<PlayFx> playFxCrystal;
  eng::Ref<TimerAction> timerAction;
  int levelInventory = 0;
  int counter = 0;
  int n = 1;
  int counterSlider = 1;
  eng::BigAmount currentResultUpdate;
  int counterStar = 0;
  int counterColorStar = 0;
  eng::BigAmount roundedY = 0;
  float inventoryDelayTimer = 3;  // the panel's cycle time before the stand is bought
  float rateXInventory = 0;

  void ActiveStartInventory();
  void UpdateInventory();
  void SendCoin();
  void Initialize();
  void ButtonPurchaseActive();
  void InventoryPopupActive();
  void RenovationPondInventory(int id, int level, eng::BigAmount rateX);
  void RenovationFishInventory(int id, int level);

  // The stand prefix of the stored keys: the panel object's name followed by
  // the id.
  std::string KeyPrefix() const;
  const InventoryInfo& info() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void DataInitialize();
  void CheckRenovationInventory();
  void CheckUpdateMatch();
  void CheckPriceMatch();
  void SendEventManager();
  void BonusActive();
  void SliderInitialize();
  void UpdateCounterStar();
  void IncrementCounterColorStar();
  void StarActive();
  eng::Routine ShowWorkingPartAfterRenovation();
};

}  // namespace game
