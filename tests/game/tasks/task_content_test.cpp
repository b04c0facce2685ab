// The task content: the shipped files pass the checks, and a broken rule stops the start with a
// message naming the file, the record and the field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/content/content_files.hpp"
#include "game/tasks/lake_renovation_task.hpp"
#include "game/tasks/task_content.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

class TaskContentTest : public testing_support::WorldTest {
 protected:
  // Returns a separate parsed copy on each call, so a case can break it without touching the file
  // or the next case.
  eng::Json Shipped(const char* file) { return game::ReadContentJson(world(), file); }
  // The message of the refusal, or "" when the content passes.
  template <class Read>
  std::string Refusal(Read read) {
    // Only ContentError counts as a refusal; another exception passes through and fails the test.
    try {
      read();
    } catch (const game::ContentError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(TaskContentTest, ShippedContentGivesEveryManagerItsListAndEveryPondAReward) {
  const game::TaskContent& content = game::LoadTaskContent(world());
  EXPECT_EQ(content.upgrades.size(), 6u) << "one per pond";
  EXPECT_EQ(content.renovations.size(), 18u) << "three tiers of six ponds";
  EXPECT_FALSE(content.crystals.empty());
  EXPECT_FALSE(content.coins.empty());
  ASSERT_NE(content.rewardCrystalsTaskInfo, nullptr);
  EXPECT_EQ(content.rewardCrystalsTaskInfo->rewardTaskCrystals().size(), 6u);
  EXPECT_EQ(content.dishOpening.areaNames[1], "Unlock Grilled Octopus");
  EXPECT_EQ(content.lakeOpening.areaSprites.size(), 6u);

  // Records run pond by pond with three tiers each: for index 4, 4 / 3 = 1 is the second pond and
  // 4 % 3 = 1 its second tier. The cast then checks that MakeTask built the concrete class.
  const game::BaseTaskRef made = game::MakeTask(content.renovations[4]);
  const auto* renovation = dynamic_cast<const game::LakeRenovationTask*>(made.get());
  ASSERT_NE(renovation, nullptr);
  EXPECT_EQ(renovation->pondId, 2);
  EXPECT_EQ(renovation->levelTarget, 2);
}

// One way to break good content: name labels a failure, breakIt edits the copy, and mentions is
// the part of the message that must appear.
struct BadCase {
  const char* name;
  std::function<void(eng::Json&)> breakIt;
  const char* mentions;
};

// Messages count records from 1 while the JSON index starts at 0, so upgrades[1] is reported as
// record 2. When two upgrade tasks share a pond, the changed record 4 is the one named.
TEST_F(TaskContentTest, EachBrokenListRuleNamesTheRecordAndField) {
  const BadCase cases[] = {
      {"wrong kind", [](eng::Json& j) { j["upgrades"][1]["kind"] = "CoinCollectionTask"; },
       "upgrades record 2, field kind"},
      {"pond out of range", [](eng::Json& j) { j["renovations"][0]["pondId"] = 7; },
       "renovations record 1, field pondId"},
      {"tier zero", [](eng::Json& j) { j["renovations"][2]["levelTarget"] = 0; },
       "renovations record 3, field levelTarget"},
      {"two upgrade tasks of one pond", [](eng::Json& j) { j["upgrades"][3]["pondId"] = 1; },
       "upgrades record 4, field pondId"},
      {"icon without art", [](eng::Json& j) { j["crystals"][0]["taskIcon"] = "no_such_art"; },
       "crystals record 1, field taskIcon"},
      {"empty list", [](eng::Json& j) { j["coins"] = eng::Json::array(); }, "coins"},
  };
  const std::string art = (game::ContentDir(world()) / "art").string();
  for (const BadCase& c : cases) {
    eng::Json json = Shipped(game::kTaskListsFile);
    c.breakIt(json);
    game::TaskContent content;
    // The JSON is already parsed, so the file name passed here serves as the label that the
    // message must begin its complaint with.
    const std::string message =
        Refusal([&] { game::ReadTaskLists(json, "task_lists.json", art, content); });
    EXPECT_NE(message.find("task_lists.json: "), std::string::npos) << c.name << ": " << message;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << c.name << ": " << message;
  }
}

// An entry must be text made of digits: a fraction, a sign, an empty text, a leading space and a
// word are all refused. Unlike record numbers, the index in the field name counts from 0.
TEST_F(TaskContentTest, RewardEntriesMustBeWholeDecimalNumbers) {
  for (const char* bad : {"1.5", "-3", "", " 7", "ten"}) {
    eng::Json json = Shipped(game::kTaskRewardsFile);
    json["_rewardTaskCrystals"][2] = bad;
    const std::string message = Refusal([&] { game::ReadRewardCrystals(json, "rewards.json"); });
    EXPECT_NE(message.find("rewards.json: reward table, field _rewardTaskCrystals[2]"),
              std::string::npos)
        << "\"" << bad << "\": " << message;
  }
  eng::Json number = Shipped(game::kTaskRewardsFile);
  // A bare JSON number is refused too, even a whole one such as 10, because entries must be
  // strings.
  number["_rewardTaskCrystals"][0] = 10;
  EXPECT_NE(Refusal([&] { game::ReadRewardCrystals(number, "rewards.json"); }), "");
}

// A wrong entry is reported with its index, such as dishes[3], but a wrong count is reported for
// the whole field: erase(5) drops the last of six names.
TEST_F(TaskContentTest, ElementsNeedAPictureAndANameOfTheMenuForEveryPond) {
  const BadCase cases[] = {
      {"unknown dish", [](eng::Json& j) { j["dishOpening"]["dishes"][3] = "Fish_Fingers"; },
       "dishOpening, field dishes[3]"},
      {"five names", [](eng::Json& j) { j["lakeOpening"]["areaNames"].erase(5); },
       "lakeOpening, field areaNames"},
      {"picture without art", [](eng::Json& j) { j["lakeOpening"]["areaSprites"][0] = "nope"; },
       "lakeOpening, field areaSprites[0]"},
  };
  const std::string art = (game::ContentDir(world()) / "art").string();
  for (const BadCase& c : cases) {
    eng::Json json = Shipped(game::kTaskElementsFile);
    c.breakIt(json);
    game::TaskContent content;
    const std::string message =
        Refusal([&] { game::ReadTaskElements(json, "elements.json", art, content); });
    EXPECT_NE(message.find(c.mentions), std::string::npos) << c.name << ": " << message;
  }
}

// Index 5 is the third tier of pond 2, and 4 is one past that pond's highest level. The check is
// reached through the full LoadTaskContent, so the broken list has to sit in a complete content
// folder; the shipped one is copied and stays unchanged.
TEST_F(TaskContentTest, ATierPastThePondsHighestLevelIsRefusedAtStart) {
  lk_test::TempFolder folder;
  const std::filesystem::path dir = folder.path();
  std::filesystem::copy(game::ContentDir(world()), dir, std::filesystem::copy_options::recursive);
  eng::Json json = Shipped(game::kTaskListsFile);
  json["renovations"][5]["levelTarget"] = 4;
  // The stream is a temporary that closes at the end of this statement, so the file is fully
  // written before the load reads it.
  std::ofstream(dir / game::kTaskListsFile) << json.dump();
  game::SetContentDir(world(), dir);
  const std::string message = Refusal([&] { game::LoadTaskContent(world()); });
  EXPECT_NE(message.find("renovations record 6, field levelTarget"), std::string::npos) << message;
  EXPECT_NE(message.find("pond 2 reaches level 3 at most"), std::string::npos) << message;
}

}  // namespace
