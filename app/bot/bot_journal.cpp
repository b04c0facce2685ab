/*
 * Builds the run's diary by comparing successive readings of the save. Look takes a reading,
 * records what is within reach and lets Compare write a milestone for each difference from the
 * last one; Frame catches box arrivals between looks, and Note takes entries from outside. Samples
 * are kept apart from the milestones, and both lists are written out as CSV. Milestone texts
 * double as lookup keys for When, so rewording one affects whoever searches for it.
 */
#include "app/bot/bot_journal.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/store/settings_store.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/timer_box.hpp"

namespace app {
namespace {

// Replaces an existing file. Throws when the file cannot be opened, for instance because its
// folder does not exist.
std::ofstream OpenForWriting(const std::filesystem::path& file) {
  std::ofstream out(file);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return out;
}

}  // namespace

// Relies on the order of the enum: a kind inserted before Level counts as new, one added after it
// does not.
bool IsNewThing(MilestoneKind kind) {
  return kind <= MilestoneKind::Level;
}

const char* KindName(MilestoneKind kind) {
  switch (kind) {
    case MilestoneKind::Pond:
      return "pond";
    case MilestoneKind::Tier:
      return "tier";
    case MilestoneKind::Fish:
      return "fish";
    case MilestoneKind::Dish:
      return "dish";
    case MilestoneKind::Claim:
      return "claim";
    case MilestoneKind::Box:
      return "box";
    case MilestoneKind::Level:
      return "level";
    case MilestoneKind::Opened:
      return "opened";
    case MilestoneKind::Session:
      return "session";
    case MilestoneKind::Note:
      return "note";
  }
  return "note";
}

int GameReading::pondsOpen() const {
  int n = 0;
  for (bool open : pondOpen) n += open ? 1 : 0;
  return n;
}

int GameReading::pondTiers() const {
  int n = 0;
  for (int level : pondLevel) n += level;
  return n;
}

// The first level comes with the pond and is not a purchase, so an open pond at fish level 4 adds
// 3. Closed ponds are skipped.
int GameReading::fishLevels() const {
  int n = 0;
  for (std::size_t i = 0; i < fishLevel.size(); ++i)
    if (pondOpen[i]) n += fishLevel[i] - 1;
  return n;
}

int GameReading::dishesBought() const {
  int n = 0;
  for (bool bought : dishes) n += bought ? 1 : 0;
  return n;
}

GameReading ReadGame(const eng::SettingsStore& store, const std::vector<DishName>& dishes) {
  namespace keys = game::keys;
  GameReading r;
  r.coins = SavedAmount(store, keys::kCoins);
  r.crystals = SavedAmount(store, keys::kCrystals);
  r.started = store.GetInt(keys::kGameStarted) == 1;
  r.incomePerMinute = 0;
  // Pond ids in the save's keys start at 1, the arrays at 0.
  for (int id = 1; id <= 6; ++id) {
    const auto i = static_cast<std::size_t>(id - 1);
    r.pondOpen[i] = store.GetInt(keys::PondOpen(id)) == 1;
    r.pondLevel[i] = store.GetInt(keys::PondLevel(id));
    r.fishLevel[i] = store.GetInt(keys::FishLevel(id), 1);
    r.standLevels += store.GetInt(keys::StandCounter(id));
    if (r.pondOpen[i]) r.incomePerMinute += SavedAmount(store, keys::StandIncomePerMinute(id));
  }
  r.restaurantOpen = store.GetInt(keys::kRestaurantOpen) == 1;
  r.restaurantLevel = store.GetInt(keys::kRestaurantLevel);
  // Keeps the order of `dishes`, because Compare uses the same index to find a dish's name.
  for (const DishName& dish : dishes) r.dishes.push_back(store.GetInt(dish.key) == 1);
  r.restaurantProfit =
      r.restaurantLevel > 0 ? SavedAmount(store, keys::kRestaurantIncomePerMinute) : 0;
  r.boxes = store.GetInt(keys::kBoxStockMerge, 2);
  r.tutorialStep = store.GetInt(keys::kTutorialStep);
  return r;
}

// The first look only stores the reading, so what the save already held at the start brings no
// milestones; reach is noted from the first look on. Crystals earned add up rises alone: balances
// of 10, 4 and 9 add 5, and spending takes nothing away.
void BotJournal::Look(eng::World& world, double seconds) {
  const GameReading now = ReadGame(world.store(), dishes_);
  boxes_.Look();
  const Reach reach = WithinReach(world, boxes_);
  if (reach.any()) NoteReach(inReach_, seconds);
  if (reach.goal()) NoteReach(goalInReach_, seconds);
  if (looked_) {
    Compare(now, seconds);
    if (now.crystals > last_.crystals) crystalsEarned_ += now.crystals - last_.crystals;
  }
  last_ = now;
  looked_ = true;
}

void BotJournal::Compare(const GameReading& now, double t) {
  if (now.started && !last_.started) Note(t, MilestoneKind::Note, "game started");
  for (std::size_t i = 0; i < now.pondOpen.size(); ++i) {
    const std::string pond = "pond " + std::to_string(i + 1);
    if (now.pondOpen[i] && !last_.pondOpen[i]) Note(t, MilestoneKind::Pond, pond + " bought");
    // Writes one milestone per level even when several came between two looks: from 1 to 3 gives
    // "tier 2" and "tier 3". Level 1 is worded "automated", the text CheckGoals searches for.
    for (int level = last_.pondLevel[i] + 1; level <= now.pondLevel[i]; ++level)
      Note(t, MilestoneKind::Tier,
           pond + (level == 1 ? std::string(" automated") : " tier " + std::to_string(level)));
    if (now.pondOpen[i])
      for (int level = last_.fishLevel[i] + 1; level <= now.fishLevel[i]; ++level)
        Note(t, MilestoneKind::Fish, pond + " fish level " + std::to_string(level));
  }
  if (now.restaurantOpen && !last_.restaurantOpen)
    Note(t, MilestoneKind::Opened, "restaurant opened");
  for (int level = last_.restaurantLevel + 1; level <= now.restaurantLevel; ++level)
    Note(t, MilestoneKind::Level, "restaurant level " + std::to_string(level));
  // Both sizes bound the loop, since the two readings are indexed together.
  for (std::size_t i = 0; i < now.dishes.size() && i < last_.dishes.size(); ++i)
    if (now.dishes[i] && !last_.dishes[i]) Note(t, MilestoneKind::Dish, "dish " + dishes_[i].shown);
  // Any change counts, also a step back, but only the step found at this look is noted, not those
  // passed in between.
  if (now.tutorialStep != last_.tutorialStep)
    Note(t, MilestoneKind::Note, "tutorial step " + std::to_string(now.tutorialStep));
}

// The 1.5 s tolerate a slightly late look but not a skipped one: looks at 10, 11 and 13 s give
// [10, 11] and [13, 13].
void BotJournal::NoteReach(std::vector<Stretch>& stretches, double seconds) {
  // One look a second: a stretch goes on while the looks see something.
  if (!stretches.empty() && seconds - stretches.back().to <= 1.5) {
    stretches.back().to = std::max(stretches.back().to, seconds);
  } else {
    stretches.push_back({seconds, seconds});
  }
}

// Only a rise between two frames on the board counts as an arrival. Going from -1 to 2 is the
// board coming into view and notes nothing; 2 to 3 notes the moment; 3 to 2 is a box used.
void BotJournal::Frame(double seconds) {
  const game::TimerBox* timer = game::TimerBox::Instance();
  const int stock = timer ? timer->caunterBoxMerge() : -1;
  if (stock > boxesOnBoard_ && boxesOnBoard_ >= 0) NoteReach(inReach_, seconds);
  boxesOnBoard_ = stock;
}

// The reading is taken fresh from the store, while the crystals earned are as of the last Look.
void BotJournal::Sample(const eng::SettingsStore& store, double seconds, bool playing) {
  samples_.push_back({seconds, playing, ReadGame(store, dishes_), crystalsEarned_});
}

void BotJournal::Note(double seconds, MilestoneKind kind, std::string what) {
  milestones_.push_back({seconds, kind, std::move(what)});
}

// Matches the whole text and returns the earliest entry added. Callers tell "not found" by the
// negative value, as 0 is a valid time.
double BotJournal::When(const std::string& what) const {
  for (const Milestone& m : milestones_)
    if (m.what == what) return m.seconds;
  return -1;
}

// Texts are written unquoted, so a milestone's text must hold no comma or line break.
void BotJournal::WriteMilestones(const std::filesystem::path& file) const {
  std::ofstream out = OpenForWriting(file);
  out << "seconds,time,kind,milestone\n";
  for (const Milestone& m : milestones_)
    out << fmt::format("{:.1f},{},{},{}\n", m.seconds, DurationText(m.seconds), KindName(m.kind),
                       m.what);
}

void BotJournal::WriteSamples(const std::filesystem::path& file) const {
  std::ofstream out = OpenForWriting(file);
  // The column names must keep the order of the format arguments below; a new column needs a name,
  // a placeholder and a value.
  out << "minute,hours,playing,coins,crystals,ponds_open,pond_tiers,fish_levels,stand_levels,"
         "restaurant_level,dishes,boxes,income_per_minute,restaurant_profit,tutorial_step,"
         "crystals_earned\n";
  // Qualified because inside the class plain `Sample` names the method, not the struct.
  for (const app::Sample& s : samples_) {
    const GameReading& r = s.reading;
    out << fmt::format("{:.0f},{:.3f},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", s.seconds / 60,
                       s.seconds / 3600, s.playing ? 1 : 0, r.coins, r.crystals, r.pondsOpen(),
                       r.pondTiers(), r.fishLevels(), r.standLevels, r.restaurantLevel,
                       r.dishesBought(), r.boxes, r.incomePerMinute, r.restaurantProfit,
                       r.tutorialStep, s.crystalsEarned);
  }
}

// Rounds to whole seconds before choosing the form, so 59.6 s reads "1 min 00 s" and never "60 s".
// From an hour on the seconds are cut off, not rounded: 7499 s reads "2 h 04 min".
std::string DurationText(double seconds) {
  const long long s = std::llround(seconds);
  if (s < 60) return fmt::format("{} s", s);
  if (s < 3600) return fmt::format("{} min {:02} s", s / 60, s % 60);
  return fmt::format("{} h {:02} min", s / 3600, (s % 3600) / 60);
}

}  // namespace app
