#pragma once
// The buy popup of a closed pond, inside its stand panel: opened by a tap on
// the pond, it shows the price and buys the pond.

#include <vector>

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

class InventoryController;
class TimerAction;

class InventoryStart : public eng::Component {
  LK_COMPONENT(InventoryStart)
  LK_FIELDS(fishingAreaInfo, inventoryController, timerAction, inventoryPopup, startPurchase,
            priceAreaText, nameAreaText, spriteRendererProducts, idArea_, priceArea_)

 public:
  std::vector<FishingAreaInfoRef> fishingAreaInfo;  // indexed by pond id; [0] unused
  eng::Ref<InventoryController> inventoryController;
  eng::Ref<TimerAction> timerAction;
  eng::Ref<eng::GameObject> inventoryPopup;
  eng::Ref<eng::Button> startPurchase;
  eng::Ref<eng::Text> priceAreaText;
  eng::Ref<eng::Text> nameAreaText;
  eng::Ref<eng::Image> spriteRendererProducts;

  void PopupPurchaseActive(int value);
  void AreaPurchase();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void UpdatePopup(const eng::BigAmount& price);
  const FishingAreaInfo& record() const;

  int idArea_ = 0;
  eng::BigAmount priceArea_;
};

}  // namespace game
