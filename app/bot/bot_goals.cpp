/*
 * Turns a bot run's journal into a list of verdicts, one per goal. Deadline goals look up a
 * milestone by its exact text, so the strings here have to match what BotJournal writes. The two
 * waiting goals sweep time-ordered stretches in which something was within reach and keep the
 * widest gap. After the first hour that gap counts only played time, rebuilt from the journal's
 * break and back notes.
 */
#include "app/bot/bot_goals.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "app/bot/bot_journal.hpp"

namespace app {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kFewDays = 72 * kHour;  // three days of the break pattern
constexpr double kLongestWait = 3 * kMinute;
constexpr double kLongestWaitForAGoal = 45 * kMinute;  // of play, after the first hour
constexpr int kLastPond = 6;

// Must stay equal to the text BotJournal::Compare writes for a purchase, since When() compares
// whole strings.
std::string PondBought(int pond) {
  return "pond " + std::to_string(pond) + " bought";
}

// The stretches the bot played, from its break notes.
std::vector<Stretch> Played(const BotJournal& journal, double runSeconds) {
  std::vector<Stretch> played;
  double from = 0;
  // The run counts as played from second 0. The flag pairs the notes: a second break while away,
  // or a "back" without a break, changes nothing.
  bool playing = true;
  for (const Milestone& m : journal.milestones()) {
    if (m.kind != MilestoneKind::Session) continue;
    if (playing && m.what.starts_with("break")) {
      played.push_back({from, m.seconds});
      playing = false;
    } else if (!playing && m.what == "back") {
      from = m.seconds;
      playing = true;
    }
  }
  // A run that ends in play has no closing break note, so its last stretch is closed at the run's
  // end.
  if (playing && runSeconds > from) played.push_back({from, runSeconds});
  return played;
}

// Sums the overlap of [from, to] with each stretch; the max drops stretches that lie outside. With
// play over [0, 600] and [4200, 6000], the span 300 to 4500 gives 300 + 300 = 600.
double PlayedWithin(const std::vector<Stretch>& played, double from, double to) {
  double sum = 0;
  for (const Stretch& p : played) sum += std::max(0.0, std::min(to, p.to) - std::max(from, p.from));
  return sum;
}

// Something new that moves the game on: a box or a claim of a task seen before does not.
std::vector<Stretch> GoalMoments(const BotJournal& journal) {
  std::vector<Stretch> moments = journal.goalInReach();
  std::set<std::string> claimed;
  for (const Milestone& m : journal.milestones()) {
    // Only a claim reaches the insert, and it succeeds just the first time a text is seen, so
    // repeats of a task add no moment.
    const bool newClaim = m.kind == MilestoneKind::Claim && claimed.insert(m.what).second;
    const bool goal = m.kind == MilestoneKind::Pond || m.kind == MilestoneKind::Tier ||
                      m.kind == MilestoneKind::Fish || m.kind == MilestoneKind::Dish ||
                      m.kind == MilestoneKind::Level;
    if (goal || newClaim) moments.push_back({m.seconds, m.seconds});
  }
  // LongestWaitForAGoal stops at the first moment past its end, which is only right when the
  // moments are ordered by start.
  std::sort(moments.begin(), moments.end(),
            [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
  return moments;
}

// A milestone that was reached is judged by its time, even when late. One not reached is left
// unjudged with `met` true while the run is shorter than the deadline, so AllMet does not fail on
// it; from the deadline on it is a miss.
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
  for (const Milestone& m : journal.milestones())
    if (IsNewThing(m.kind)) reach.push_back({m.seconds, m.seconds});
  std::sort(reach.begin(), reach.end(),
            [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
  Stretch longest;
  // The end of the time covered so far. Stretches may overlap, so it only grows: after [10, 50] a
  // purchase at 20 must not pull it back to 20.
  double last = 0;
  for (const Stretch& s : reach) {
    if (s.from > end) break;
    if (s.from - last > longest.length()) longest = {last, s.from};
    last = std::max(last, s.to);
  }
  // The gap up to the end counts too. If a stretch runs past the end, the difference is negative
  // and nothing changes.
  if (end - last > longest.length()) longest = {last, end};
  return longest;
}

// Sweeps like LongestWaitOfFirstHour, but starts at the hour and measures each gap in played
// seconds. If the last pond was bought within the first hour, the result stays an empty span with
// no wait.
PlayedWait LongestWaitForAGoal(const BotJournal& journal, double runSeconds) {
  const double lastPond = journal.When(PondBought(kLastPond));
  const double end = lastPond >= 0 ? std::min(lastPond, runSeconds) : runSeconds;
  const std::vector<Stretch> played = Played(journal, runSeconds);
  PlayedWait longest{{kHour, kHour}, 0};
  double last = kHour;
  const auto consider = [&](double to) {
    const double wait = PlayedWithin(played, last, to);
    if (wait > longest.played) longest = {{last, to}, wait};
  };
  for (const Stretch& s : GoalMoments(journal)) {
    if (s.from > end) break;
    if (s.to < last) continue;
    // A stretch already under way at `last` gives an empty gap here, and only its end moves `last`
    // on.
    consider(std::max(last, s.from));
    last = std::max(last, s.to);
  }
  if (end > last) consider(end);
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
  r.push_back(
      Deadline(journal, "every pond within 3 days", PondBought(kLastPond), kFewDays, runSeconds));
  r.push_back(Deadline(journal, "top restaurant level within 3 days",
                       "restaurant level " + std::to_string(topLevel), kFewDays, runSeconds));
  // Judged for a run of any length. The rounding lets 180.4 s pass as 180, while 180.5 s becomes
  // 181 and fails.
  const Stretch wait = LongestWaitOfFirstHour(journal, runSeconds);
  // Measured to the second, as the bot looks at the save once a second (a box is seen the frame
  // it comes): the box countdown alone brings something new every 3 min.
  r.push_back({"first hour: something new within reach at least every 3 min",
               fmt::format("longest wait {} (from {} to {})", DurationText(wait.length()),
                           DurationText(wait.from), DurationText(wait.to)),
               true, std::round(wait.length()) <= kLongestWait});
  // A run of an hour or less gets no entry for this goal, so the list's length depends on the run.
  if (runSeconds > kHour) {
    const PlayedWait goal = LongestWaitForAGoal(journal, runSeconds);
    r.push_back({"after the first hour: a new goal every 45 played min",
                 fmt::format("longest wait {} of play (from {} to {})", DurationText(goal.played),
                             DurationText(goal.span.from), DurationText(goal.span.to)),
                 true, std::round(goal.played) <= kLongestWaitForAGoal});
  }
  return r;
}

bool AllMet(const std::vector<GoalResult>& results) {
  return std::all_of(results.begin(), results.end(), [](const GoalResult& g) { return g.met; });
}

}  // namespace app
