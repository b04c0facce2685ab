#pragma once
// The stored state shared by both box countdowns (its keys are in the key index), and the
// reading of the time away.

#include <optional>
#include <string>

namespace eng {
class World;
}

namespace game {

inline constexpr int kDefaultBoxStock = 2;  // boxes in stock on a first start

// Seconds from the stored "LastTimeMerge" (local time) to now; none when the key is absent or
// its text does not parse.
std::optional<double> SecondsSinceLastTimeMerge(eng::World& world);
// Reads the stored countdown (the full `startTime` when none), shortened by the time away: one
// that ran out meanwhile is 0 and stopped.
void LoadCountdown(eng::World& world, float startTime, float& currentTime, bool& isRunning);
// Writes the countdown and the local time now, then saves.
void SaveCountdown(eng::World& world, float currentTime, bool isRunning);
// "02:59": whole minutes and whole seconds.
std::string CountdownText(float seconds);

}  // namespace game
