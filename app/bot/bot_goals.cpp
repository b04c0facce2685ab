/*
 * Turns the journal's milestones and reach stretches into a list of verdicts on the run. Most
 * goals go through Deadline, which looks a milestone up by its exact text, so the strings here
 * must match those the journal writes. The last goal instead measures the longest gap in the first
 * hour. AllMet then reduces the list to one answer.
 */
#include "app/bot/bot_goals.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "app/bot/bot_journal.hpp"

namespace app {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kFewDays = 72 * kHour;  // three days of the break pattern
constexpr double kLongestWait = 3 * kMinute;
constexpr int kLastPond = 6;

// With a deadline of 2700 s, a milestone at 1872 s is met and one at 2800 s is missed. If it never
// came, a run of 1800 s leaves the goal unjudged, while a run of 2700 s or more misses it.
// Unjudged goals carry met = true, so they cannot fail AllMet.
GoalResult Deadline(const BotJournal& journal, const std::string& goal,
                    const std::string& milestone, double deadline, double runSeconds) {
  const double when = journal.When(milestone);
  if (when >= 0) return {goal, DurationText(when), true, when <= deadline};
  if (runSeconds < deadline) return {goal, "not reached in this run", false, true};
  return {goal, "not reached", true, false};
}

}  // namespace

Stretch LongestWaitOfFirstHour(const BotJournal& journal, double runSeconds) {
  const double end = std::min(kHour, runSeconds);
  // Something was within reach during these stretches, and at every new thing taken.
  std::vector<Stretch> reach = journal.inReach();
  // A milestone enters as a stretch of zero length: it ends a wait without covering any time.
  for (const Milestone& m : journal.milestones())
    if (IsNewThing(m.kind)) reach.push_back({m.seconds, m.seconds});
  std::sort(reach.begin(), reach.end(),
            [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
  Stretch longest;
  double last = 0;
  // Sweeps the stretches by start time, with last as the furthest end so far. For [0,100], [50,60]
  // and [400,400] the gap is 100 to 400; the max keeps the nested stretch from pulling last back
  // to 60.
  for (const Stretch& s : reach) {
    if (s.from > end) break;
    if (s.from - last > longest.length()) longest = {last, s.from};
    last = std::max(last, s.to);
  }
  // The time after the last stretch counts as a wait too; with no stretches at all it is the whole
  // span.
  if (end - last > longest.length()) longest = {last, end};
  return longest;
}

std::vector<GoalResult> CheckGoals(const BotJournal& journal, double runSeconds, int topLevel) {
  std::vector<GoalResult> r;
  r.push_back(Deadline(journal, "first purchase within 10 s", "pond 1 bought", 10, runSeconds));
  r.push_back(Deadline(journal, "pond 1 automated within 5 min", "pond 1 automated", 5 * kMinute,
                       runSeconds));
  r.push_back(Deadline(journal, "restaurant opened within 2 min", "restaurant opened", 2 * kMinute,
                       runSeconds));
  r.push_back(Deadline(journal, "restaurant level 1 within 15 min", "restaurant level 1",
                       15 * kMinute, runSeconds));
  r.push_back(Deadline(journal, "pond 2 within 45 min", "pond 2 bought", 45 * kMinute, runSeconds));
  r.push_back(Deadline(journal, "every pond within 3 days",
                       "pond " + std::to_string(kLastPond) + " bought", kFewDays, runSeconds));
  r.push_back(Deadline(journal, "top restaurant level within 3 days",
                       "restaurant level " + std::to_string(topLevel), kFewDays, runSeconds));
  // The length is rounded before the comparison: 180.4 s still passes, 180.6 s becomes 181 and
  // fails.
  const Stretch wait = LongestWaitOfFirstHour(journal, runSeconds);
  // Measured to the second, as the bot looks at the save once a second (a box is seen the frame
  // it comes): the box countdown alone brings something new every 3 min.
  r.push_back({"first hour: something new within reach at least every 3 min",
               fmt::format("longest wait {} (from {} to {})", DurationText(wait.length()),
                           DurationText(wait.from), DurationText(wait.to)),
               true, std::round(wait.length()) <= kLongestWait});
  return r;
}

bool AllMet(const std::vector<GoalResult>& results) {
  return std::all_of(results.begin(), results.end(), [](const GoalResult& g) { return g.met; });
}

}  // namespace app
