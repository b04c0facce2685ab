#pragma once
// The stand's upgrade button: a press upgrades at once, holding repeats the
// upgrade at a rate that rises from every 0.2 s to every 0.05 s, for as long as
// the stand lets it.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/flow/routine_scheduler.hpp"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace game {

class InventoryController;
class PlayFx;

class AutoClickButton : public eng::Component {
  LK_COMPONENT(AutoClickButton)
  LK_FIELDS(inventoryController, playFx, spriteButton, downSprite, upSprite, inactiveSprite,
            rectTransformPrice, initialInterval, minInterval, intervalDecreaseRate, isHolding_,
            currentInterval_, isButtonActive_, startPositionPrice_)

 public:
  eng::Ref<InventoryController> inventoryController;
  eng::Ref<PlayFx> playFx;
  eng::Ref<eng::Image> spriteButton;
  std::string downSprite;
  std::string upSprite;
  std::string inactiveSprite;
  eng::Ref<eng::RectTransform> rectTransformPrice;  // the price label on the button
  float initialInterval = 0.2f;
  float minInterval = 0.05f;
  float intervalDecreaseRate = 0.01f;

  void RectMovePosition();
  void StopHoldRoutine();
  void SetButtonActive(bool isActive);
  bool isButtonActive() const { return isButtonActive_; }

  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(eng::PointerEvent& event) override;
  void OnPointerUp(eng::PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  eng::Routine HoldRepeat();
  bool CanRepeat() const { return isHolding_ && isButtonActive_; }
  void UpgradeOnce();

  eng::RoutineId holdRoutine_{};

  bool isHolding_ = false;
  float currentInterval_ = 0;
  eng::Vec2 startPositionPrice_{};
  eng::Vec2 startPositionCoin_{};

  bool isButtonActive_ = false;
};

}  // namespace game
