#pragma once
// When the bot plays: a player's day of sessions and breaks, the same every day.
//
// Awake sixteen hours a day, the player opens the game every three hours and plays 45 minutes
// (the very first session an hour); the night is the break from the last session to the next
// morning, eight hours and a quarter. Six sessions a day: four and a half hours of play.

#include <vector>

namespace app {

struct Session {
  double start = 0;  // seconds since the bot began
  double end = 0;
};

inline constexpr double kSessionEvery = 3 * 3600.0;
inline constexpr double kSessionLength = 45 * 60.0;
inline constexpr double kFirstSessionLength = 60 * 60.0;
inline constexpr int kSessionsADay = 6;

// The sessions that begin before `until`, the last one cut at `until`.
std::vector<Session> SessionsUntil(double until);

}  // namespace app
