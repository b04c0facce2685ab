/*
 * Keeps the box countdown going across time spent away. Saving writes the remaining seconds, the
 * running flag and the local time together; loading subtracts the time since then from the stored
 * seconds. The three values belong together: a new remainder with an old time would be shortened
 * twice.
 */
#include "game/merge/box_countdown.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "game/common/stored_keys.hpp"

namespace game {

std::optional<double> SecondsSinceLastTimeMerge(eng::World& world) {
  const eng::SettingsStore& store = world.store();
  if (!store.HasKey(keys::kLastTimeMerge)) return std::nullopt;
  const std::optional<eng::TimePoint> saved =
      eng::TryParseTime(store.GetString(keys::kLastTimeMerge));
  // A malformed time is treated like an absent one, so loading leaves the countdown unshortened
  // instead of failing.
  if (!saved) return std::nullopt;
  const auto away = world.clock().LocalNow() - *saved;
  return std::chrono::duration<double>(away).count();
}

void LoadCountdown(eng::World& world, float startTime, float& currentTime, bool& isRunning) {
  const eng::SettingsStore& store = world.store();
  currentTime =
      store.HasKey(keys::kTimerValueMerge) ? store.GetFloat(keys::kTimerValueMerge) : startTime;
  // Kept to the countdown's own range, so that the clock text never converts a huge number.
  currentTime = std::isfinite(currentTime) ? std::clamp(currentTime, 0.f, startTime) : startTime;
  isRunning = store.GetInt(keys::kTimerStateMerge, 0) == 1;
  if (const auto away = SecondsSinceLastTimeMerge(world)) {
    // With 100 seconds stored and 130 away the result is -30, which becomes 0 and stopped; with 40
    // away, 60 remain.
    currentTime -= static_cast<float>(*away);
    if (currentTime < 0) {
      currentTime = 0;
      isRunning = false;
    }
  }
}

void SaveCountdown(eng::World& world, float currentTime, bool isRunning) {
  eng::SettingsStore& store = world.store();
  store.SetFloat(keys::kTimerValueMerge, currentTime);
  store.SetInt(keys::kTimerStateMerge, isRunning ? 1 : 0);
  store.SetString(keys::kLastTimeMerge, eng::FormatTime(world.clock().LocalNow()));
  store.Save();
}

// Both parts are rounded down: 179.6 seconds give 2 minutes and 59 seconds, shown as "02:59".
std::string CountdownText(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60));
  const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.f)));
  return fmt::format("{:02}:{:02}", minutes, rest);
}

}  // namespace game
