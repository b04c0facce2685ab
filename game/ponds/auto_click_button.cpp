#include "game/ponds/auto_click_button.hpp"

#include <algorithm>

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/presentation/play_fx.hpp"

namespace game {
namespace {
constexpr float kPressedLabelDrop = 6;
}

void AutoClickButton::Start() {
  currentInterval = initialInterval;
  if (rectTransformPrice) startPositionPrice = rectTransformPrice->anchoredPosition();
}

void AutoClickButton::OnPointerDown(eng::PointerEvent& /*event*/) {
  if (!isButtonActive) {
    if (spriteButton) spriteButton->sprite = upSprite;
    return;
  }
  if (spriteButton) spriteButton->sprite = downSprite;
  isHolding = true;
  currentInterval = initialInterval;
  if (rectTransformPrice)
    rectTransformPrice->setAnchoredPosition(rectTransformPrice->anchoredPosition() -
                                            eng::Vec2{0, kPressedLabelDrop});
  StopHoldRoutine();
  holdRoutine_ = StartRoutine(HoldRepeat());
}

void AutoClickButton::OnPointerUp(eng::PointerEvent& /*event*/) {
  if (spriteButton) spriteButton->sprite = upSprite;
  if (!isButtonActive) {
    RectMovePosition();
    return;
  }
  isHolding = false;
  RectMovePosition();
  StopHoldRoutine();
}

void AutoClickButton::UpgradeOnce() {
  inventoryController->UpdateInventory();
  if (playFx) playFx->FxPlay();
}

eng::Routine AutoClickButton::HoldRepeat() {
  if (!CanRepeat()) co_return;
  UpgradeOnce();
  while (true) {
    co_await eng::Wait(currentInterval);
    if (currentInterval > minInterval)
      currentInterval = std::max(currentInterval - intervalDecreaseRate, minInterval);
    if (!CanRepeat()) co_return;
    UpgradeOnce();
  }
}

void AutoClickButton::RectMovePosition() {
  if (rectTransformPrice) rectTransformPrice->setAnchoredPosition(startPositionPrice);
}

void AutoClickButton::StopHoldRoutine() {
  if (!holdRoutine_) return;
  StopRoutine(holdRoutine_);
  holdRoutine_ = {};
}

void AutoClickButton::SetButtonActive(bool isActive) {
  isButtonActive = isActive;
  if (!isActive) StopHoldRoutine();
}

}  // namespace game
