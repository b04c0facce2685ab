#include "game/merge/timer_box_duplicate.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "game/common/stored_int.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/box_countdown.hpp"
#include "game/merge/timer_box.hpp"

namespace game {

int TimerBoxDuplicate::restaurantLevel() const {
  return world().store().GetInt(keys::kRestaurantLevel, 0);
}

void TimerBoxDuplicate::Start() {
  const eng::SettingsStore& store = world().store();
  if (store.GetInt(keys::kRestaurantOpen, 0) == 0 || restaurantLevel() >= levelRest) return;
  LoadTimer();
  if (restaurantLevel() != 0) AddBoxesEarnedAway();
  caunterBoxMerge_ = ReadIntIn(store, keys::kBoxStockMerge, kDefaultBoxStock, 0, cauntMaxBox);
  // A full stock leaves the countdown stopped, whatever was saved running.
  if (caunterBoxMerge_ >= cauntMaxBox) isRunning_ = false;
  if (caunterBoxMerge_ <= 2 && !isRunning_ && restaurantLevel() < levelRest) StartTimer();
  StateButtonUpgrade();
}

void TimerBoxDuplicate::LoadTimer() {
  // Time away shortens the countdown only; boxes for it are counted elsewhere.
  LoadCountdown(world(), startTime, currentTime_, isRunning_);
}

void TimerBoxDuplicate::AddBoxesEarnedAway() {
  const auto away = SecondsSinceLastTimeMerge(world());
  // Without a known time away nothing is credited and the stored stock stays untouched.
  if (!away) return;
  eng::SettingsStore& store = world().store();
  const int stock = store.HasKey(keys::kBoxStockMerge)
                        ? ReadIntIn(store, keys::kBoxStockMerge, 0, 0, cauntMaxBox)
                        : caunterBoxMerge_;
  // Counted in floating point and capped before it becomes an int: years away fit too.
  const double earned = std::clamp(std::floor(*away / startTime), 0.0, double(cauntMaxBox));
  // With startTime at 180, 400 seconds away earn 2 boxes; added to a stock of 2 that makes 4,
  // which is cut to the maximum of 3.
  caunterBoxMerge_ = std::min(stock + static_cast<int>(earned), cauntMaxBox);
  SaveStock();
}

bool TimerBoxDuplicate::BoardCountsDown() const {
  return TimerBox::Instance() != nullptr;
}

void TimerBoxDuplicate::Update() {
  const bool open = world().store().GetInt(keys::kRestaurantOpen, 0) != 0;
  if (const TimerBox* board = TimerBox::Instance()) {
    // Only while boxes come: past that level the box leaves the board with boxes still counted.
    if (open && restaurantLevel() < levelRest && board->caunterBoxMerge() != caunterBoxMerge_) {
      caunterBoxMerge_ = board->caunterBoxMerge();
      StateButtonUpgrade();
    }
    return;
  }
  if (!isRunning_ || currentTime_ <= 0 || !open) return;
  currentTime_ -= world().deltaTime();
  // Landing exactly on zero ends the countdown too, or it would never pay out.
  if (currentTime_ > 0) return;
  currentTime_ = 0;
  isRunning_ = false;
  caunterBoxMerge_ = std::min(caunterBoxMerge_ + 1, cauntMaxBox);
  SaveStock();
  StateButtonUpgrade();
  if (caunterBoxMerge_ <= 2 && restaurantLevel() < levelRest) {
    currentTime_ = startTime;
    isRunning_ = true;
  }
}

void TimerBoxDuplicate::StartTimer() {
  if (currentTime_ <= 0) currentTime_ = startTime;
  isRunning_ = true;
}

void TimerBoxDuplicate::StateButtonUpgrade() {
  buttonUpgrade->SetActive(caunterBoxMerge_ > 0);
}

// The button is left as it is; StateButtonUpgrade brings it into line with the new stock.
void TimerBoxDuplicate::MinusCaunterBox() {
  --caunterBoxMerge_;
  SaveStock();
}

void TimerBoxDuplicate::SaveStock() {
  world().store().SetInt(keys::kBoxStockMerge, caunterBoxMerge_);
  world().store().Save();
}

void TimerBoxDuplicate::SaveTimer() {
  SaveCountdown(world(), currentTime_, isRunning_);
}

void TimerBoxDuplicate::OnApplicationPause(bool paused) {
  if (!paused) {
    world().log().Info("Игра возвращена из паузы.");
    return;
  }
  // This copy can lag behind TimerBox until the next Update, and both write the same stock key, so
  // it saves only when no TimerBox exists. At level 0 nothing is saved.
  if (restaurantLevel() != 0 && !BoardCountsDown()) {
    SaveTimer();
    SaveStock();
  }
}

void TimerBoxDuplicate::OnApplicationQuit() {
  if (restaurantLevel() != 0 && !BoardCountsDown()) {
    SaveTimer();
    SaveStock();
  }
}

}  // namespace game
