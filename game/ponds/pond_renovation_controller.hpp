#pragma once
// One pond's entry in the renovation list: the next step's tier, prices and
// factors, and the button that buys it ("AUTOMATE" at level 0, "RENOVATE"
// later, "MAX" at the top).

#include <string>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/ponds/pond_content.hpp"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class PondRenovationManager;

class PondRenovationController : public eng::Component {
  LK_COMPONENT(PondRenovationController)
  LK_FIELDS(inventoryInfo, fishingAreal, renovationManager, spritePond, spriteFish, namePandText,
            levelPandText, pandCoinText, pandCrystalsText, pandCoinTextGs, pandCrystalsTextGs,
            pandTimerText, priceCurrentText, xCurrentText, xNextText, pandTimer, textInfo, textNot,
            textProfit, pundPurchaseButton, spriteButton, _imageBuy, _imageNot, pundPurchaseText,
            pundPurchaseTextGs, idPand_, levelPand_, pandCoin_, pandCrystals_)

 public:
  InventoryInfoRef inventoryInfo;
  eng::Ref<eng::GameObject> fishingAreal;
  eng::Ref<PondRenovationManager> renovationManager;
  eng::Ref<eng::Image> spritePond;
  eng::Ref<eng::Image> spriteFish;
  eng::Ref<eng::Text> namePandText;
  eng::Ref<eng::Text> levelPandText;
  eng::Ref<eng::Text> pandCoinText;
  eng::Ref<eng::Text> pandCrystalsText;
  eng::Ref<eng::Text> pandCoinTextGs;
  eng::Ref<eng::Text> pandCrystalsTextGs;
  eng::Ref<eng::Text> pandTimerText;
  eng::Ref<eng::Text> priceCurrentText;
  eng::Ref<eng::Text> xCurrentText;
  eng::Ref<eng::Text> xNextText;
  eng::Ref<eng::GameObject> pandTimer;
  eng::Ref<eng::GameObject> textInfo;
  eng::Ref<eng::GameObject> textNot;
  eng::Ref<eng::GameObject> textProfit;
  eng::Ref<eng::Button> pundPurchaseButton;
  eng::Ref<eng::Image> spriteButton;
  std::string _imageBuy;
  std::string _imageNot;
  eng::Ref<eng::Text> pundPurchaseText;
  eng::Ref<eng::Text> pundPurchaseTextGs;

  void InitializationPond();
  void UpdatePandLevel();
  bool IsAffordable() const;
  bool IsMaxLevelPand();
  void AddButtonStatePond(int state);
  void SetTextColor(const std::string& hexColor);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void ButtonPandActive();
  void PondRPMS();
  void ShowEnabledLook(bool enabled);
  // The stored key of this pond's level, made once: every payout of a stand reads it.
  const std::string& LevelKey();

  int idPand_ = 0;
  int levelPand_ = 0;
  eng::BigAmount pandCoin_;
  eng::BigAmount pandCrystals_;
  std::string levelKey_;
  int levelKeyId_ = -1;
};

}  // namespace game
