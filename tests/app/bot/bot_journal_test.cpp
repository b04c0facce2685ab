// The bot's journal reads the save: each change of the game's state is one milestone, noted once;
// its files are CSV with one header line.

#include "app/bot/bot_journal.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/store/settings_store.hpp"
#include "game/common/stored_keys.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

namespace keys = game::keys;

class BotJournalTest : public testing_support::WorldTest {
 protected:
  // Keeps only the texts, in the order they were noted; times and kinds are left out of the
  // comparison.
  std::vector<std::string> Milestones(const app::BotJournal& j) {
    std::vector<std::string> out;
    for (const app::Milestone& m : j.milestones()) out.push_back(m.what);
    return out;
  }
};

TEST_F(BotJournalTest, EachChangeOfTheSaveIsOneMilestone) {
  eng::SettingsStore& store = world().store();
  // Each pair is the key of a dish's status in the save and the name its milestone shows.
  app::BotJournal journal(std::vector<app::DishName>{{"Kingfish_Steak1_status", "Kingfish Steak"}});
  // A look at the empty save notes nothing: the expected list starts with the game start, which is
  // stored only afterwards.
  journal.Look(world(), 0);
  store.SetInt(keys::kGameStarted, 1);
  store.SetInt(keys::PondOpen(1), 1);
  journal.Look(world(), 1);
  // Two tiers between two looks are two milestones; a fish level of a closed pond is none.
  store.SetInt(keys::PondLevel(1), 2);
  // Only pond 1 has been opened, so this level must not show up in the list below.
  store.SetInt(keys::FishLevel(3), 4);
  store.SetInt(keys::kRestaurantOpen, 1);
  journal.Look(world(), 2);
  store.SetInt(keys::kRestaurantLevel, 1);
  store.SetInt("Kingfish_Steak1_status", 1);
  journal.Look(world(), 3);
  // The list is compared whole, so a milestone noted twice by this look would fail the test.
  journal.Look(world(), 4);  // nothing changed
  EXPECT_EQ(Milestones(journal),
            (std::vector<std::string>{"game started", "pond 1 bought", "pond 1 automated",
                                      "pond 1 tier 2", "restaurant opened", "restaurant level 1",
                                      "dish Kingfish Steak"}));
  // The time is that of the look that found the change, here 2; a milestone that never came gives
  // a negative time.
  EXPECT_EQ(journal.When("pond 1 tier 2"), 2);
  EXPECT_LT(journal.When("pond 2 bought"), 0);
}

TEST_F(BotJournalTest, TheFilesHaveAHeaderAndALineEach) {
  eng::SettingsStore& store = world().store();
  // Thirty digits do not fit a 64-bit integer, so any detour through one would spoil the coins
  // column.
  store.SetString(keys::kCoins, "123456789012345678901234567890");
  store.SetInt(keys::PondOpen(1), 1);
  store.SetString(keys::StandIncomePerMinute(1), "600");
  app::BotJournal journal({});
  // 120 seconds are minute 2 and 120 / 3600 = 0.033 hours; `true` becomes the 1 under playing.
  journal.Sample(store, 120, true);
  journal.Note(61, app::MilestoneKind::Box, "box opened");
  lk_test::TempFolder folder;
  journal.WriteSamples(folder.path() / "minutes.csv");
  journal.WriteMilestones(folder.path() / "milestones.csv");
  std::ifstream samples(folder.path() / "minutes.csv");
  std::string header, line, more;
  std::getline(samples, header);
  std::getline(samples, line);
  // The failed third read proves that one sample makes one row after the header.
  EXPECT_FALSE(std::getline(samples, more));
  // rfind with position 0 matches only at the start, so this checks a prefix and leaves the later
  // columns open.
  EXPECT_EQ(header.rfind("minute,hours,playing,coins,crystals,ponds_open,", 0), 0u) << header;
  // Amounts whole, however large.
  EXPECT_EQ(line.rfind("2,0.033,1,123456789012345678901234567890,0,1,", 0), 0u) << line;
  std::ifstream milestones(folder.path() / "milestones.csv");
  std::getline(milestones, header);
  std::getline(milestones, line);
  EXPECT_EQ(header, "seconds,time,kind,milestone");
  EXPECT_EQ(line, "61.0,1 min 01 s,box,box opened");
}

}  // namespace
