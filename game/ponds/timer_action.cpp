/*
 * Each frame Update adds the elapsed time to the running cycle and, once delay_ is reached, shows
 * the collect button or pays at once, depending on levelTimer_. Both ways of paying end in
 * ShowProfitTextAndPlayParticles, which also starts the next cycle, so production keeps itself
 * going. Level and delay are copies taken from the controller by InitializationTimer and stay in
 * force until it is called again. Closing the popups is a separate job of Update and does not
 * depend on the cycle.
 */
#include "game/ponds/timer_action.hpp"

#include <vector>

#include "engine/core/field_text.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_hit.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/ponds/inventory_controller.hpp"

namespace game {

void TimerAction::Start() {
  InitializationTimer();
  StartTimer();
}

// Leaves timer_ and isTimerRunning_ alone, so a cycle under way keeps its elapsed time and is
// measured against the new delay_.
void TimerAction::InitializationTimer() {
  levelTimer_ = inventoryController->levelInventory();
  delay_ = inventoryController->inventoryDelayTimer();
  timeInventoryText->setText(eng::FloatText(delay_) + "s");
  sliderInventory->setMinValue(0);
  sliderInventory->setMaxValue(delay_);
  sliderInventory->setValue(0);
  sliderInventory->gameObject().SetActive(true);
  profitText->setColor(profitText->color().WithAlpha(1));
  profitText->gameObject().SetActive(false);
  coinButton->SetActive(false);
}

void TimerAction::StartTimer() {
  // A cycle in progress is never restarted. The flag is initialised to true, so with that value
  // the call from Start returns here and the first cycle runs on the values InitializationTimer
  // has set.
  if (isTimerRunning_) return;
  isTimerRunning_ = true;
  timer_ = 0;
  sliderInventory->gameObject().SetActive(true);
  sliderInventory->setValue(0);
}

void TimerAction::StopTimer() {
  isTimerRunning_ = false;
  timer_ = 0;
  sliderInventory->setValue(0);
}

void TimerAction::ActiveButtonCoin(bool value) {
  coinButton->SetActive(value);
}

// The cycle belongs to the stand's working part: while that part is hidden (before the pond is
// bought, and for the second after a renovation) the cycle keeps its elapsed time.
bool TimerAction::WorkingPartShown() const {
  const eng::GameObject* part =
      inventoryController ? inventoryController->inventoryFinish.get() : nullptr;
  // Without a controller or an inventoryFinish object there is nothing to wait for, and the cycle
  // runs.
  return !part || part->activeInHierarchy();
}

void TimerAction::Update() {
  if (isTimerRunning_ && WorkingPartShown()) {
    timer_ += world().deltaTime();
    sliderInventory->setValue(timer_);
    if (timer_ >= delay_) {
      // Time past the end is dropped: with a delay of 2, a timer_ of 2.03 becomes 2 and the next
      // cycle starts from 0.
      timer_ = delay_;
      // Must be cleared before the payout. StartTimer returns early while it is set, which would
      // leave timer_ at delay_ and pay again on the next frame.
      isTimerRunning_ = false;
      if (levelTimer_ != 0) {
        coinButton->SetActive(false);
        ShowProfitTextAndPlayParticles();
      } else {
        coinButton->SetActive(true);
      }
    }
  }
  if (world().Service<eng::Input>().GetMouseButtonDown(0) && !PointerOverTimer()) {
    inventoryPopup->SetActive(false);
    inventoryStartPopup->SetActive(false);
  }
}

bool TimerAction::PointerOverTimer() const {
  std::vector<eng::UiHit> hits;
  world().Service<eng::CanvasRegistry>().Raycast(world().Service<eng::Input>().mousePosition(),
                                                 hits);
  const eng::GameObject& self = gameObject();
  for (const eng::UiHit& hit : hits) {
    // A hit on a descendant counts as a hit on the timer's own object.
    if (hit.gameObject && (hit.gameObject == &self || hit.gameObject->IsChildOf(self))) return true;
  }
  return false;
}

void TimerAction::CollectCoin() {
  coinButton->SetActive(false);
  ShowProfitTextAndPlayParticles();
}

void TimerAction::ShowProfitTextAndPlayParticles() {
  StartTimer();
  if (particleSystemCoin) {
    particleSystemCoin->Stop();
    particleSystemCoin->Clear();
    particleSystemCoin->Play();
  }
  inventoryController->SendCoin();
  eng::Text& label = *profitText;
  label.setText("+" + NumberFormatter::FormatBigNumber(inventoryController->currentResultUpdate()));
  label.gameObject().SetActive(true);
  label.transform().setLocalPosition({0, 0, 0});
  label.setColor(label.color().WithAlpha(1));
  // A cycle shorter than the 1.5 second rise pays again while the old tweens still run; left
  // alive, they would go on changing the label's position and alpha.
  eng::Tweens::KillTweensOf(label.gameObject());
  eng::Tweens::KillTweensOf(label);
  // The fade runs beside the move and ends at 0.3 + 1 = 1.3 seconds, so the text is invisible
  // before the rise stops at 1.5.
  eng::Tweens::NewSequence(*this)
      .Append(
          eng::Tweens::LocalMove(label.transform(), {0, 200, 0}, 1.5f).SetEase(eng::Ease::OutCubic))
      .Join(eng::Tweens::Fade(label, 0.f, 1.f).SetDelay(0.3f))
      .OnComplete([this] {
        if (profitText) profitText->gameObject().SetActive(false);
        StartRoutine(WaitForParticles());
      });
}

eng::Routine TimerAction::WaitForParticles() {
  while (particleSystemCoin && particleSystemCoin->IsPlaying()) co_await eng::NextFrame();
}

}  // namespace game
