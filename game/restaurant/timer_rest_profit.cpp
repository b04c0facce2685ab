/*
 * Counts seconds toward a cycle length, drives a slider with them and swaps the slider for a
 * button when the cycle is full. Start sets the defaults, then lays the saved state over them and
 * adds the time spent away. Update stops at the end of a cycle until StartTimer begins another.
 * Value, running flag and clock time are saved together, because loading adds the time since that
 * stamp to that value.
 */
#include "game/restaurant/timer_rest_profit.hpp"

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/field_text.hpp"
#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "engine/ui/slider.hpp"
#include "game/common/required_record.hpp"
#include "game/common/stored_keys.hpp"
#include "game/restaurant/restaurant_level.hpp"

namespace game {

void TimerRestProfit::Start() {
  // The cycle length must be known before loading, which compares the caught-up time with it.
  InitializationTimer();
  LoadTimerState();
  started_ = true;
}

void TimerRestProfit::InitializationTimer() {
  const std::vector<float>& delays = Required(restaurantInfo).delayTimerRestaurant();
  delay = delays.at(RestaurantLevelIndex(world(), delays.size()));
  world().log().Info(eng::FloatText(delay) + "++++++++++++++++++++++++++++++++++++");
  sliderInventory->setMinValue(0);
  sliderInventory->setMaxValue(delay);
  sliderInventory->setValue(0);
  sliderInventory->gameObject().SetActive(true);
  buttonRestaurantProfit->SetActive(false);
}

void TimerRestProfit::LoadTimerState() {
  const eng::SettingsStore& store = world().store();
  // With nothing saved, the fresh cycle set up by InitializationTimer stands.
  if (!store.HasKey(keys::kRestTimerValue)) return;
  timer = store.GetFloat(keys::kRestTimerValue);
  isTimerRunning = store.GetInt(keys::kRestTimerRunning, 1) == 1;
  if (store.HasKey(keys::kRestLastSaveTime)) {
    const std::string text = store.GetString(keys::kRestLastSaveTime);
    const std::optional<eng::TimePoint> saved = eng::TryParseTime(text);
    if (!saved) {
      // The cycle goes on from the saved value; only the time away is lost.
      world().log().Error(std::string(keys::kRestLastSaveTime) + " holds \"" + text +
                          "\", which is not a time; no catch-up for the time away");
    } else {
      const double away =
          std::chrono::duration<double>(world().clock().LocalNow() - *saved).count();
      // A clock that went backwards adds nothing.
      if (away > 0) timer += static_cast<float>(away);
      // With a delay of 60 and 20 saved, 30 seconds away gives 50 and the bar runs on; 50 seconds
      // away gives 70, which is cut to 60, and the button shows.
      if (timer >= delay) {
        timer = delay;
        isTimerRunning = false;
      }
    }
  }
  sliderInventory->setMinValue(0);
  sliderInventory->setMaxValue(delay);
  sliderInventory->setValue(timer);
  sliderInventory->gameObject().SetActive(isTimerRunning);
  buttonRestaurantProfit->SetActive(!isTimerRunning);
}

void TimerRestProfit::Update() {
  if (!isTimerRunning) return;
  timer += world().deltaTime();
  sliderInventory->setValue(timer);
  if (timer < delay) return;
  timer = delay;
  isTimerRunning = false;
  buttonRestaurantProfit->SetActive(true);
  // This hides the object that carries the component itself, so it comes last; StartTimer makes
  // the bar active again.
  gameObject().SetActive(false);
}

void TimerRestProfit::StartTimer() {
  // A call during a running cycle must not throw away its progress.
  if (isTimerRunning) return;
  isTimerRunning = true;
  timer = 0;
  sliderInventory->gameObject().SetActive(true);
  sliderInventory->setValue(0);
  // Saved at once, so a game that ends abruptly does not load the finished cycle again.
  SaveTimerState();
}

void TimerRestProfit::SaveTimerState() {
  eng::SettingsStore& store = world().store();
  store.SetFloat(keys::kRestTimerValue, timer);
  store.SetInt(keys::kRestTimerRunning, isTimerRunning ? 1 : 0);
  store.SetString(keys::kRestLastSaveTime, eng::FormatTime(world().clock().LocalNow()));
  store.Save();
}

void TimerRestProfit::OnApplicationPause(bool /*paused*/) {
  SaveTimerState();
}

void TimerRestProfit::OnApplicationQuit() {
  SaveTimerState();
}

void TimerRestProfit::OnDestroy() {
  // Without this a cycle that no collection has saved yet would start again from nothing at
  // every return from the ponds.
  if (started_) SaveTimerState();
}

}  // namespace game
