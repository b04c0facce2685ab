#pragma once
// The stored state shared by both box countdowns, and the reading of the time away.

#include <optional>
#include <string>

namespace eng {
class World;
}

namespace game {

inline constexpr const char* kTimerValueKey = "TimerValueMerge";
inline constexpr const char* kTimerStateKey = "TimerStateMerge";
inline constexpr const char* kLastTimeKey = "LastTimeMerge";
inline constexpr const char* kBoxStockKey = "CaunterBoxMerge";
inline constexpr int kDefaultBoxStock = 2;

// Seconds from the stored "LastTimeMerge" (local time) to now; none when the key is absent or
// its text does not parse.
std::optional<double> SecondsSinceLastTimeMerge(eng::World& world);
// Writes the countdown and the local time now, then saves.
void SaveCountdown(eng::World& world, float currentTime, bool isRunning);
// "02:59": whole minutes and whole seconds.
std::string CountdownText(float seconds);

}  // namespace game
