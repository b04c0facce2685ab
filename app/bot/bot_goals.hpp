#pragma once
// The curve's goals, checked against what the bot saw. A goal whose deadline lies past the end
// of the run and that was not reached yet is not judged (a short run cannot miss it).

#include <string>
#include <vector>

#include "app/bot/bot_journal.hpp"

namespace app {

struct GoalResult {
  std::string goal;      // "pond 2 within 45 min"
  std::string measured;  // "31 min 12 s", "not reached"
  bool judged = true;
  bool met = false;
};

// `runSeconds`: how long the bot played, breaks included; `topLevel`: the restaurant's highest.
std::vector<GoalResult> CheckGoals(const BotJournal& journal, double runSeconds, int topLevel);
bool AllMet(const std::vector<GoalResult>& results);

// A stretch of the run and the minutes of it the bot played (breaks left out).
struct PlayedWait {
  Stretch span;
  double played = 0;
};

// The longest played stretch from the end of the first hour to the last pond (or the end of a
// shorter run) without a new goal within reach: a pond, a tier, a fish level, a dish, a
// restaurant level, or a task of a kind not claimed before.
PlayedWait LongestWaitForAGoal(const BotJournal& journal, double runSeconds);

// The longest stretch of the first hour (or of the run, when shorter) without something new
// within reach.
Stretch LongestWaitOfFirstHour(const BotJournal& journal, double runSeconds);

}  // namespace app
