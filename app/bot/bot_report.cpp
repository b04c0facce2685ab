/*
 * Builds the whole report as one string, from the run's facts and break pattern through goals,
 * milestones and totals to the verdict, and leaves printing or saving to the caller. The journal's
 * milestones are walked three times: to count sessions, to list the chosen kinds in journal order,
 * and to total the rest.
 */
#include "app/bot/bot_report.hpp"

#include <fmt/format.h>

#include "app/bot/bot_journal.hpp"
#include "app/bot/bot_schedule.hpp"

namespace app {

std::string ReportText(const BotJournal& journal, const std::vector<GoalResult>& goals,
                       const ReportFacts& facts) {
  std::string out;
  int sessions = 0;
  for (const Milestone& m : journal.milestones())
    if (m.kind == MilestoneKind::Session && m.what == "back") ++sessions;
  // The first session has no "back" before it, so one is added: five returns make six sessions.
  out +=
      fmt::format("Lakeside bot, seed {}: {} h of game time, {} sessions, {:.1f} s of wall time\n",
                  facts.seed, facts.untilHours, sessions + 1, facts.wallSeconds);
  out += fmt::format(
      "Break pattern: a session of {} min every {} h for 16 h a day (the first one {} min), then "
      "the night\n\n",
      kSessionLength / 60, kSessionEvery / 3600, kFirstSessionLength / 60);
  out += "Goals\n";
  for (const GoalResult& g : goals) {
    // `judged` is tested first, so an unjudged goal reads "later" whatever `met` holds.
    const char* mark = !g.judged ? "later" : g.met ? "met" : "MISSED";
    out += fmt::format("  {:<7} {:<62} {}\n", mark, g.goal, g.measured);
  }
  out += "\nMilestones\n";
  for (const Milestone& m : journal.milestones()) {
    const bool shown = m.kind == MilestoneKind::Pond || m.kind == MilestoneKind::Level ||
                       m.kind == MilestoneKind::Opened || m.kind == MilestoneKind::Dish ||
                       (m.kind == MilestoneKind::Tier);
    if (shown) out += fmt::format("  {:>14}  {}\n", DurationText(m.seconds), m.what);
  }
  int claims = 0, boxes = 0, fish = 0;
  for (const Milestone& m : journal.milestones()) {
    // A comparison adds 1 when it holds and 0 otherwise.
    claims += m.kind == MilestoneKind::Claim;
    boxes += m.kind == MilestoneKind::Box;
    fish += m.kind == MilestoneKind::Fish;
  }
  out += fmt::format("\nTask claims {}, boxes opened {}, fish levels {}\n", claims, boxes, fish);
  // The text in brackets appears only when a last refusal was recorded.
  out += fmt::format("Touches refused (hidden, off the screen or covered): {}{}\n",
                     facts.refusedTouches,
                     facts.lastRefusal.empty() ? "" : " (the last: " + facts.lastRefusal + ")");
  out += fmt::format("Result: {}\n", AllMet(goals) ? "every goal met" : "a goal was missed");
  return out;
}

}  // namespace app
