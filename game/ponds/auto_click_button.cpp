/*
 * Repeats an inventory upgrade at shrinking intervals while the button is held. OnPointerDown
 * starts HoldRepeat, which upgrades straight away and then after each wait, until the pointer is
 * released, the button is made inactive or CanRepeat says no.
 */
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
  currentInterval_ = initialInterval;
  // Every release returns the label to this recorded place, so the drops of repeated presses
  // cannot add up.
  if (rectTransformPrice) startPositionPrice_ = rectTransformPrice->anchoredPosition();
}

void AutoClickButton::OnPointerDown(eng::PointerEvent& /*event*/) {
  if (!isButtonActive_) {
    if (spriteButton) spriteButton->sprite = upSprite;
    return;
  }
  if (spriteButton) spriteButton->sprite = downSprite;
  isHolding_ = true;
  currentInterval_ = initialInterval;
  if (rectTransformPrice)
    rectTransformPrice->setAnchoredPosition(rectTransformPrice->anchoredPosition() -
                                            eng::Vec2{0, kPressedLabelDrop});
  // A second press without a release would otherwise leave two routines upgrading side by side.
  StopHoldRoutine();
  holdRoutine_ = StartRoutine(HoldRepeat());
}

void AutoClickButton::OnPointerUp(eng::PointerEvent& /*event*/) {
  if (spriteButton) spriteButton->sprite = upSprite;
  if (!isButtonActive_) {
    // The button may have become inactive while held, with the label still lowered, so the label
    // is put back here too.
    RectMovePosition();
    return;
  }
  isHolding_ = false;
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
    co_await eng::Wait(currentInterval_);
    // For example, from 0.5 with a decrease of 0.2 and a minimum of 0.2, the waits are 0.5, 0.3,
    // 0.2 and then 0.2 each time.
    if (currentInterval_ > minInterval)
      currentInterval_ = std::max(currentInterval_ - intervalDecreaseRate, minInterval);
    // Asked again after each wait, since the last upgrade may have changed the answer.
    if (!CanRepeat()) co_return;
    UpgradeOnce();
  }
}

void AutoClickButton::RectMovePosition() {
  if (rectTransformPrice) rectTransformPrice->setAnchoredPosition(startPositionPrice_);
}

void AutoClickButton::StopHoldRoutine() {
  if (!holdRoutine_) return;
  StopRoutine(holdRoutine_);
  holdRoutine_ = {};
}

void AutoClickButton::SetButtonActive(bool isActive) {
  isButtonActive_ = isActive;
  if (!isActive) StopHoldRoutine();
}

}  // namespace game
