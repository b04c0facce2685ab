#pragma once
// The bot's report: the goals met or missed, the break pattern, the milestones that shape the
// curve, and how the run went.

#include <string>
#include <vector>

#include "app/bot/bot_goals.hpp"

namespace app {

class BotJournal;

struct ReportFacts {
  double untilHours = 0;
  unsigned long long seed = 0;
  double wallSeconds = 0;
  int refusedTouches = 0;
  std::string lastRefusal;
};

std::string ReportText(const BotJournal& journal, const std::vector<GoalResult>& goals,
                       const ReportFacts& facts);

}  // namespace app
