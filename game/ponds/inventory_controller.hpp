#pragma once
// The stand of one pond: its level, upgrade price, income per cycle, bonus
// steps with their crystals and stars, and the stand panel's labels. The
// stand's keys are prefixed with the panel object's name and the stand id.

#include <string>
#include <string_view>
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
  LK_FIELDS(inventoryInfo, idInventory, basePrice_, baseUpdate_, counterPrice_, multiplierPrice_,
            multiplierUpdate_, inventoryStart, inventoryFinish, slider, levelText,
            nameInventoryText, priceInventoryText, updateInventoryText, inventoryRateXText,
            coinButtonText, bonusText, textRateXAnimator, inventoryPopup, spriteSliderProducts,
            updatePurchase, autoClickButton, statusCoinN, statusMax, updateButton, bonusStar,
            colorStar, bonusPopup, playFxCrystal, timerAction, levelInventory_, counter_, n_,
            counterSlider, currentResultUpdate_, counterStar_, counterColorStar_, roundedY_,
            inventoryDelayTimer_, rateXInventory_)

 public:
  std::vector<InventoryInfoRef> inventoryInfo;  // indexed by stand id; [0] unused
  int idInventory = 0;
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
  int counterSlider = 1;  // bonus bar steps per upgrade

  // --- the stand's numbers ---
  int counter() const { return counter_; }  // the stand's level: upgrades bought, from 1
  int bonusStep() const { return n_; }      // the bonus step reached ("n"), from 1
  int counterStar() const { return counterStar_; }
  int counterColorStar() const { return counterColorStar_; }
  int levelInventory() const { return levelInventory_; }  // the pond's renovation level
  const eng::BigAmount& counterPrice() const { return counterPrice_; }  // the next upgrade
  const eng::BigAmount& currentResultUpdate() const { return currentResultUpdate_; }  // a cycle's
  float inventoryDelayTimer() const { return inventoryDelayTimer_; }  // seconds of a cycle
  // Upgrades the stand can still make before it reaches its top (0 there, and before purchase).
  // Counted low rather than high, so that a goal set within it can always be reached.
  int UpgradesLeft() const;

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
  // The prefix and one of the stand's key endings.
  std::string StoredKey(std::string_view suffix) const;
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

  eng::BigAmount basePrice_;
  eng::BigAmount baseUpdate_;
  eng::BigAmount counterPrice_;
  double multiplierPrice_ = 0;
  float multiplierUpdate_ = 0;
  int levelInventory_ = 0;
  int counter_ = 0;
  int n_ = 1;
  eng::BigAmount currentResultUpdate_;
  int counterStar_ = 0;
  int counterColorStar_ = 0;
  eng::BigAmount roundedY_ = 0;
  float inventoryDelayTimer_ = 3;  // the panel's cycle time before the stand is bought
  float rateXInventory_ = 0;
};

}  // namespace game
