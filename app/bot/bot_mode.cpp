/*
 * Plays a whole bot run and judges it: it prepares a session on a manual clock, alternates play
 * and breaks along the schedule, then writes the milestones, samples, plots and report. The hand's
 * frame callback feeds the journal while the player acts, so recording needs no calls from the
 * player. Around breaks and at the end the loop adds samples and notes itself, because no frames
 * run while the game is closed. The exit code tells met goals, missed goals and errors apart.
 */
#include "app/bot/bot_mode.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/bot/bot_goals.hpp"
#include "app/bot/bot_hand.hpp"
#include "app/bot/bot_journal.hpp"
#include "app/bot/bot_player.hpp"
#include "app/bot/bot_plot.hpp"
#include "app/bot/bot_report.hpp"
#include "app/bot/bot_schedule.hpp"
#include "app/startup.hpp"
#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/merge_content.hpp"
#include "game/restaurant/food_info.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/scenes/scene_names.hpp"

namespace app {
namespace {

// Tied to the 1.5 s tolerance in BotJournal::NoteReach: with looks 2 s apart, every look would
// start a stretch of its own.
constexpr double kLookEvery = 1;     // seconds between two reads of the save
constexpr double kSampleEvery = 60;  // one line of the samples a minute

std::vector<DishName> DishNames(eng::World& world) {
  std::vector<DishName> names;
  // The order of this list fixes the index of each dish in every reading, and Compare uses the
  // same index to find the name.
  for (const game::FoodInfoRef& food : game::LoadRestaurantContent(world).foodInfo)
    names.push_back({game::keys::DishStatus(EnumName(food->_foodName), food->id()),
                     game::ShownFoodName(food->_foodName)});
  return names;
}

}  // namespace

int RunBot(const AppOptions& options) {
  AppOptions chosen = options;
  // The bot never plays on the player's own save unless told to.
  if (chosen.save.empty()) chosen.save = ":memory:";
  // A fixed seed when none was given, so that runs do not differ by a seed picked elsewhere; the
  // report and plot titles show it.
  if (!chosen.seedGiven) {
    chosen.seed = 1;
    chosen.seedGiven = true;
  }
  // The game's information lines would drown the bot's own.
  if (chosen.logLevel.empty()) chosen.logLevel = "error";
  auto clock = std::make_shared<eng::ManualClock>(eng::ManualClock::StartingNow());
  auto prepared = PrepareSession(chosen, clock);
  if (!prepared.settings) return prepared.exitCode;
  const double until = options.untilHours * 3600;
  const std::filesystem::path out = options.botOut;
  // Measures the real time the run takes, while elapsed() follows the manual clock.
  const auto wallStart = std::chrono::steady_clock::now();
  try {
    std::filesystem::create_directories(out);
    GameSession session(std::move(*prepared.settings));
    std::unique_ptr<BotJournal> journal;
    double nextLook = 0, nextSample = 0;
    bool playing = true;
    // The callback is built before the hand it has to ask for the time, so it goes through this
    // pointer. Until both pointer and journal are set, frames are not recorded.
    BotHand* handPtr = nullptr;
    BotHand hand(session, *clock, options.dt, std::string(game::kFirstScene),
                 [&](eng::World& world) {
                   if (!journal || !handPtr) return;
                   const double t = handPtr->elapsed();
                   journal->Frame(t);
                   if (t >= nextLook) {
                     journal->Look(world, t);
                     // Looks are spaced from the last one made, whereas samples below advance by a
                     // fixed 60 s and so keep to whole minutes even when a frame lands slightly
                     // late.
                     nextLook = t + kLookEvery;
                   }
                   if (t >= nextSample) {
                     journal->Sample(world.store(), t, playing);
                     nextSample += kSampleEvery;
                   }
                 });
    handPtr = &hand;
    // The dish names come from the loaded world, so the journal can only be made once the hand has
    // opened the game. The look at 0 sets its baseline before the player acts.
    journal = std::make_unique<BotJournal>(DishNames(hand.world()));
    journal->Look(hand.world(), 0);
    BotPlayer player(hand, *journal);
    const std::vector<Session> sessions = SessionsUntil(until);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
      player.Play(sessions[i].end);
      // The last break runs to the end of the run; the game is not opened again.
      const double next = i + 1 < sessions.size() ? sessions[i + 1].start : until;
      // Counted from the actual time, not the planned session end, so a session that ran over
      // shortens the break and the next one still starts on schedule.
      const double away = next - hand.elapsed();
      if (away <= 0) break;
      journal->Note(hand.elapsed(), MilestoneKind::Session, "break of " + DurationText(away));
      if (i + 1 == sessions.size()) break;
      journal->Sample(session.store(), hand.elapsed(), false);
      hand.Break(away);
      // Moves on to the next whole minute: back at 28830 s, the next sample is due at 28860 s.
      // Left at its old value, nextSample would trail by the whole break and add a row on every
      // frame until it caught up.
      nextSample = std::ceil(hand.elapsed() / kSampleEvery) * kSampleEvery;
      journal->Note(hand.elapsed(), MilestoneKind::Session, "back");
    }
    // Picks up what changed since the last timed look, so the final milestones and crystal sum are
    // complete before the sample is taken.
    journal->Look(hand.world(), hand.elapsed());
    journal->Sample(session.store(), hand.elapsed(), true);
    // The game stays closed to the end of the run: the same balances, for the plot's lines.
    if (until > hand.elapsed()) journal->Sample(session.store(), until, false);
    playing = false;
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    const int topLevel = game::LoadMergeContent(hand.world()).maxLevelRestaurant;
    const std::vector<GoalResult> goals = CheckGoals(*journal, until, topLevel);
    journal->WriteMilestones(out / "milestones.csv");
    journal->WriteSamples(out / "minutes.csv");
    WritePlot(*journal, 0, until,
              fmt::format("Lakeside Tycoon: the bot's {:.0f} hours (seed {})", options.untilHours,
                          chosen.seed),
              out / "curve.png");
    // A run shorter than an hour ends this plot at its own length.
    WritePlot(*journal, 0, std::min(3600.0, until),
              fmt::format("Lakeside Tycoon: the bot's first hour (seed {})", chosen.seed),
              out / "first_hour.png");
    ReportFacts facts{options.untilHours, chosen.seed, wallSeconds, hand.refused(),
                      hand.lastRefusal()};
    const std::string report = ReportText(*journal, goals, facts);
    std::ofstream(out / "report.txt") << report;
    std::cout << report;
    // 0 needs every judged goal met; a caught exception, such as an output file that cannot be
    // opened by the journal, gives 1 instead.
    return AllMet(goals) ? 0 : kExitGoalMissed;
  } catch (const std::exception& e) {
    std::cerr << "lakeside: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace app
