#pragma once
// What the bot saw, as a player's diary: the milestones (each first purchase, tier, fish level,
// dish, restaurant level, and the bot's own claims and boxes) and one line a minute of the
// balances, levels and income. Milestones of the game's state are read from the save, so they
// count whoever made them; the bot notes only what leaves no trace there.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/big_amount.hpp"

#include "app/bot/bot_reach.hpp"

namespace eng {
class SettingsStore;
class World;
}  // namespace eng

namespace app {

// The kinds of milestones; the first seven are something new within the player's reach.
enum class MilestoneKind { Pond, Tier, Fish, Dish, Claim, Box, Level, Opened, Session, Note };
bool IsNewThing(MilestoneKind kind);
const char* KindName(MilestoneKind kind);

struct Milestone {
  double seconds = 0;  // since the bot began, breaks included
  MilestoneKind kind = MilestoneKind::Note;
  std::string what;
};

// The game's state as the save holds it.
struct GameReading {
  eng::BigAmount coins, crystals;
  bool started = false;
  std::array<bool, 6> pondOpen{};
  std::array<int, 6> pondLevel{};
  std::array<int, 6> fishLevel{};
  int standLevels = 0;  // all stands together
  bool restaurantOpen = false;
  int restaurantLevel = 0;
  std::vector<bool> dishes;         // in menu order
  eng::BigAmount incomePerMinute;   // the stands' together, at the live rate
  eng::BigAmount restaurantProfit;  // crystals of one profit cycle
  int boxes = 0;                    // in stock
  int tutorialStep = 0;
  int pondsOpen() const;
  int pondTiers() const;
  int fishLevels() const;  // fish levels bought: above the first, of open ponds
  int dishesBought() const;
};

struct Sample {
  double seconds = 0;
  bool playing = false;
  GameReading reading;
  eng::BigAmount crystalsEarned;  // since the start, every rise of the balance summed
};

// The dish keys and names, in menu order.
struct DishName {
  std::string key;
  std::string shown;
};

GameReading ReadGame(const eng::SettingsStore& store, const std::vector<DishName>& dishes);

// A stretch of the run, [from, to] in seconds.
struct Stretch {
  double from = 0;
  double to = 0;
  double length() const { return to - from; }
};

class BotJournal {
 public:
  explicit BotJournal(std::vector<DishName> dishes) : dishes_(std::move(dishes)) {}

  // Reads the save, writes a milestone for everything that changed since the last look, and
  // notes whether something new is within reach.
  void Look(eng::World& world, double seconds);
  // Every frame: the moment a box comes on the board, which a look a second would miss (the
  // bot opens it at once).
  void Frame(double seconds);
  void Sample(const eng::SettingsStore& store, double seconds, bool playing);
  void Note(double seconds, MilestoneKind kind, std::string what);

  const std::vector<Milestone>& milestones() const { return milestones_; }
  const std::vector<app::Sample>& samples() const { return samples_; }
  // The first milestone whose text is `what`, or a negative time.
  double When(const std::string& what) const;
  // The stretches of time in which something new was within reach, as looked every second.
  const std::vector<Stretch>& inReach() const { return inReach_; }
  // The same for a new goal (a pond, a tier, a fish level or a dish): a box is not one.
  const std::vector<Stretch>& goalInReach() const { return goalInReach_; }

  void WriteMilestones(const std::filesystem::path& file) const;
  void WriteSamples(const std::filesystem::path& file) const;

 private:
  void Compare(const GameReading& now, double seconds);

  std::vector<DishName> dishes_;
  bool looked_ = false;
  GameReading last_;
  std::vector<Milestone> milestones_;
  std::vector<app::Sample> samples_;
  std::vector<Stretch> inReach_;
  std::vector<Stretch> goalInReach_;
  BoxRules boxes_;
  eng::BigAmount crystalsEarned_ = 0;
  int boxesOnBoard_ = -1;  // the countdown's stock at the last frame; -1 away from the board
  static void NoteReach(std::vector<Stretch>& stretches, double seconds);
};

// "2 h 05 min", "4 min 12 s", "9 s".
std::string DurationText(double seconds);

}  // namespace app
