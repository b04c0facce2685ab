#include "game/merge/timer_box.hpp"

#include <algorithm>
#include <string>

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "game/common/instance_face.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_int.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/box_countdown.hpp"

namespace game {

TimerBox* TimerBox::Instance() {
  return InstanceOf<TimerBox>();
}

void TimerBox::Awake() {
  duplicate_ = !ClaimSingleInstance(*this);
  if (!duplicate_) OfferFace<SavedOnSceneSwitch>(*this);
}

void TimerBox::Start() {
  if (duplicate_) return;
  LoadTimer();
  eng::SettingsStore& store = world().store();
  caunterBoxMerge_ = ReadIntIn(store, keys::kBoxStockMerge, kDefaultBoxStock, 0, cauntMaxBox);
  // A stock stored past the top is brought down to it for good.
  if (store.HasKey(keys::kBoxStockMerge) &&
      store.GetInt(keys::kBoxStockMerge, kDefaultBoxStock) != caunterBoxMerge_) {
    store.SetInt(keys::kBoxStockMerge, caunterBoxMerge_);
    store.Save();
  }
  UpdateStateBox();
  if (caunterBoxMerge_ >= cauntMaxBox) {
    // A full stock leaves the countdown stopped, whatever was stored as running.
    isRunning_ = false;
    return;
  }
  if (!isRunning_) {
    if (world().store().GetInt(keys::kRestaurantLevel, 0) >= levelRest) {
      gameObject().SetActive(false);
      return;
    }
    if (currentTime_ <= 0) currentTime_ = startTime;
    isRunning_ = true;
  }
  UpdateTimerText();
}

void TimerBox::LoadTimer() {
  // Time away shortens the countdown only; boxes for it are counted elsewhere.
  LoadCountdown(world(), startTime, currentTime_, isRunning_);
}

void TimerBox::StopWhenFull() {
  if (caunterBoxMerge_ >= cauntMaxBox) isRunning_ = false;
}

void TimerBox::Update() {
  StopWhenFull();
  if (duplicate_ || !isRunning_ || currentTime_ <= 0) return;
  currentTime_ -= world().deltaTime();
  // Landing exactly on zero ends the countdown too, or it would stay at 00:00 for good.
  if (currentTime_ <= 0) {
    currentTime_ = 0;
    isRunning_ = false;
    if (particleSystemBox) particleSystemBox->Play();
    caunterBoxMerge_ = std::min(caunterBoxMerge_ + 1, cauntMaxBox);
    world().store().SetInt(keys::kBoxStockMerge, caunterBoxMerge_);
    world().store().Save();
    UpdateStateBox();
    if (caunterBoxMerge_ < cauntMaxBox) {
      if (world().store().GetInt(keys::kRestaurantLevel, 0) < levelRest) {
        currentTime_ = startTime;
        isRunning_ = true;
      } else {
        gameObject().SetActive(false);
      }
    }
  }
  UpdateTimerText();
}

void TimerBox::UpdateStateBox() {
  // Away from the board there is nothing to show; the stock is kept all the same.
  const bool inStock = caunterBoxMerge_ > 0;
  if (boxInactive) boxInactive->SetActive(!inStock);
  if (box) box->SetActive(inStock);
  const bool full = caunterBoxMerge_ >= cauntMaxBox;
  if (maxBG) maxBG->SetActive(full);
  if (timerBG) timerBG->SetActive(!full);
  if (!full) ShowStockText();
}

void TimerBox::ShowStockText() {
  if (caunterBoxText)
    caunterBoxText->setText(std::to_string(caunterBoxMerge_) + "/" + std::to_string(cauntMaxBox));
}

void TimerBox::RefreshView() {
  if (countdownView) countdownView->SetActive(gameObject().activeSelf());
  // Before its first frame the countdown has not read its state yet; its start shows it.
  if (!started() || duplicate_) return;
  UpdateStateBox();
  UpdateTimerText();
}

void TimerBox::OnEnable() {
  if (countdownView) countdownView->SetActive(true);
}

void TimerBox::OnDisable() {
  if (countdownView) countdownView->SetActive(false);
}

void TimerBox::UpdateTimerText() {
  if (timerText) timerText->setText(CountdownText(currentTime_));
}

// Changes only the stock and its text; the box pictures wait for UpdateStateBox, and a stopped
// countdown for StartTimer.
void TimerBox::MinusCaunterBox() {
  --caunterBoxMerge_;
  world().store().SetInt(keys::kBoxStockMerge, caunterBoxMerge_);
  world().store().Save();
  ShowStockText();
}

void TimerBox::StartTimer() {
  // Time left by StopTimer is kept: stopped at 75, it goes on from 75, and only a finished
  // countdown begins anew.
  if (currentTime_ <= 0) currentTime_ = startTime;
  isRunning_ = true;
  UpdateTimerText();
}

void TimerBox::SaveTimer() {
  SaveCountdown(world(), currentTime_, isRunning_);
}

// Deletes the saved countdown only; the stored stock and the fields in memory stay as they are.
void TimerBox::ResetSavedTimer() {
  eng::SettingsStore& store = world().store();
  store.DeleteKey(keys::kTimerValueMerge);
  store.DeleteKey(keys::kTimerStateMerge);
  store.DeleteKey(keys::kLastTimeMerge);
  store.Save();
}

void TimerBox::OnApplicationPause(bool paused) {
  if (!paused) {
    world().log().Info("Игра возвращена из паузы.");
    return;
  }
  // Saved here as well as at a scene switch, so that quitting keeps the countdown where it was.
  if (!duplicate_) SaveTimer();
}

void TimerBox::OnApplicationQuit() {
  if (!duplicate_) SaveTimer();
}

std::optional<std::string> TimerBox::InspectText() const {
  return CountdownText(currentTime_);
}

}  // namespace game
