// Visitors: when they come, the table each takes, a full room, and the seated ones kept across
// a restart.

#include <gtest/gtest.h>

#include <string>

#include "engine/data/json.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/restaurant/table.hpp"
#include "tests/game/restaurant/dining_room_fixture.hpp"

namespace {

using game::Table;
using game::Visitor;

// The tests set the level and the dish in the store, build a room from a Plan and let game time
// run, reading the visitors from the room and the free or taken state from its tables. Visitors
// come only with both a level and a dish, so leaving one out gives a room that holds just what was
// restored.
class VisitorsTest : public restaurant_test::DiningRoomTest {
 protected:
  // Call this before Build: the spawner takes its interval from the level when the room starts.
  void Unlock(int level) {
    store().SetInt("RESTAURANT_LEVEL", level);
    store().SetInt("Kingfish_Steak1_status", 1);
  }
  static bool IsFree(eng::GameObject* table) { return table->GetComponent<Table>()->IsFree(); }
  // A visitor hidden after it was sent away does not count, even if it still says it is seated.
  static bool Seated(const Visitor* visitor) {
    return visitor->IsSeated() && visitor->gameObject().activeInHierarchy();
  }
};

TEST_F(VisitorsTest, VisitorsComeAtSixMinusTheLevelSecondsOnceTheFirstDishIsBought) {
  for (int level = 1; level <= 5; ++level) {
    Unlock(level);
    Open();
    // A restore clears the room first, the visitor just come in too: nothing is stored here.
    store().DeleteKey("VISITORS_DATA");
    Plan plan;
    // With a table for everyone and hardly any walking, nobody leaves during the test, so the size
    // of the list counts the arrivals.
    plan.tables = std::vector<eng::Vec2>(12, {0, 0});  // room for everyone
    plan.visitorSpeed = 0.01f;                         // nobody gets far
    const Room room = Build(plan);
    EXPECT_EQ(Field(*room.spawner, "spawnInterval"), std::to_string(6 - level)) << level;
    EXPECT_EQ(Visitors(room).size(), 1u) << "the first comes at once";
    // The checks stand 0.05 s before and after the interval. At level 5 that is 0.95 s and 1.05 s
    // for an interval of 1 s.
    Seconds(6 - level - 0.05);
    EXPECT_EQ(Visitors(room).size(), 1u) << level;
    Seconds(0.1);
    EXPECT_EQ(Visitors(room).size(), 2u) << level;
  }
}

TEST_F(VisitorsTest, NobodyComesBeforeTheFirstDishOrAtLevelZero) {
  // Each pair lacks one of the two conditions. Six seconds outlast the 5 s interval of level 1, so
  // a visitor that came late would be seen too.
  for (const auto& [level, dish] : {std::pair{0, 1}, std::pair{1, 0}}) {
    store().SetInt("RESTAURANT_LEVEL", level);
    store().SetInt("Kingfish_Steak1_status", dish);
    Open();
    const Room room = Build();
    Seconds(6);
    EXPECT_TRUE(Visitors(room).empty()) << "level " << level << ", dish " << dish;
  }
}

TEST_F(VisitorsTest, EveryDishBoughtStartsOneMoreRoutineBesideThoseRunning) {
  Unlock(1);
  Plan plan;
  plan.tables = std::vector<eng::Vec2>(12, {0, 0});
  plan.visitorSpeed = 0.01f;
  const Room room = Build(plan);
  Seconds(1);
  // The event alone starts the routine; no second dish is written to the store. From here the two
  // run 1 s apart, with arrivals at 0 and 5 s from the first and at 1 and 6 s from the second.
  game::MetagameEventManager::SenUpdateFoodController();
  EXPECT_EQ(Visitors(room).size(), 2u) << "the new routine's first visitor comes at once";
  Seconds(4.05);  // 5 s after the first: the first routine's second visitor
  EXPECT_EQ(Visitors(room).size(), 3u);
  Seconds(1);  // and the second routine's
  EXPECT_EQ(Visitors(room).size(), 4u);
}

TEST_F(VisitorsTest, VisitorsWalkInAndTakeTheFreeTablesInOrder) {
  Unlock(5);  // one a second
  Plan plan;
  plan.tables = {{-2, 0}, {0, 0}, {2, 0}};
  const Room room = Build(plan);
  const auto threeSeated = [&] {
    const auto visitors = Visitors(room);
    // The size is tested first, because the list grows as visitors arrive and the indexes below
    // need three entries.
    return visitors.size() >= 3 && Seated(visitors[0]) && Seated(visitors[1]) &&
           Seated(visitors[2]);
  };
  ASSERT_TRUE(RunUntil(threeSeated, 8));
  const auto visitors = Visitors(room);
  for (int i = 0; i < 3; ++i) {
    const Visitor* visitor = visitors[static_cast<std::size_t>(i)];
    EXPECT_EQ(visitor->TableIndex(), i) << "in order of arrival";
    EXPECT_FALSE(IsFree(room.tables[static_cast<std::size_t>(i)]));
    // A visitor may stop just short of the table's exact point, so the check allows a distance of
    // 0.1.
    EXPECT_LE((visitor->transform().position() -
               room.tables[static_cast<std::size_t>(i)]->transform().position())
                  .Length(),
              0.1f);
    EXPECT_TRUE(visitor->productVisitor->activeSelf()) << "seated, it shows its order";
  }
}

TEST_F(VisitorsTest, InAFullRoomANewVisitorIsSentAwayAtTheMidwayPoint) {
  Unlock(5);
  Plan plan;
  plan.tables = {{-2, 0}, {2, 0}};
  const Room room = Build(plan);
  // The log line is the sign that the third visitor has been refused, so the test needs no guess
  // at its walking time.
  ASSERT_TRUE(RunUntil([&] { return log().ContainsSubstring("No free tables"); }, 10));
  EXPECT_EQ(log().CountText("No free tables for visitor!"), 1);
  ASSERT_EQ(Visitors(room).size(), 2u) << "the two seated stay; the third is gone";
  for (const Visitor* visitor : Visitors(room)) EXPECT_TRUE(Seated(visitor));
  EXPECT_TRUE(log().Contains("Visitor удалён. Текущий список: 2"));

  // Served and gone, the first frees its table; a later visitor (one sent in again) takes it.
  Visitor* first = Visitors(room)[0];
  first->ReceiveOrder();
  // The table is not free at the moment of serving, so the test waits for it before it looks for
  // the next guest.
  ASSERT_TRUE(RunUntil([&] { return IsFree(room.tables[0]); }, 10));
  // Any visitor at table 0 will do, since the object that sits there may be the one served before.
  const auto seatedAtTheFirstTable = [&] {
    for (const Visitor* visitor : Visitors(room))
      if (Seated(visitor) && visitor->TableIndex() == 0) return true;
    return false;
  };
  ASSERT_TRUE(RunUntil(seatedAtTheFirstTable, 10));
  for (const Visitor* visitor : Visitors(room)) {
    EXPECT_FALSE(visitor->HasOrder()) << "a visitor sent in again comes afresh";
    EXPECT_FALSE(visitor->IsBeingServed());
  }
}

TEST_F(VisitorsTest, AVisitorTakenOutOfTheRoomFreesItsTable) {
  Unlock(1);
  const Room room = Build();
  // The first visitor comes at once, so index 0 exists from the start. At level 1 the next is 5 s
  // away, which leaves this one alone in the room.
  ASSERT_TRUE(RunUntil([&] { return Seated(Visitors(room)[0]); }, 5));
  ASSERT_FALSE(IsFree(room.tables[0]));
  // Clearing must release the tables as well as empty the list; otherwise table 0 would stay taken
  // with nobody at it.
  room.spawner->ClearAllVisitors();
  EXPECT_TRUE(Visitors(room).empty());
  EXPECT_TRUE(IsFree(room.tables[0]));
}

TEST_F(VisitorsTest, SeatedVisitorsWaitingForTheirDishComeBackToTheirTablesAfterARestart) {
  Unlock(5);
  Plan plan;
  plan.tables = {{-2, 0}, {0, 0}, {2, 0}};
  Room room = Build(plan);
  ASSERT_TRUE(RunUntil([&] { return Visitors(room).size() >= 3 && Seated(Visitors(room)[2]); }, 8));
  Visitors(room)[1]->ReceiveOrder();  // served: it leaves and is not stored
  Frames(2);
  Close();
  const eng::Json stored = eng::ParseJson(SavedText("VISITORS_DATA"));
  // Three sat down and the middle one was served, so the records left are those of tables 0 and 2.
  // Each keeps its own table index, not its place in the list.
  ASSERT_EQ(stored["visitors"].size(), 2u) << stored.dump();
  EXPECT_EQ(stored["visitors"][0]["tableIndex"], 0);
  EXPECT_EQ(stored["visitors"][1]["tableIndex"], 2);
  EXPECT_EQ(stored["visitors"][0]["hasOrder"], false);
  EXPECT_EQ(stored["visitors"][0]["isSeated"], true);

  // This is set after Close, so it does not touch what was stored, and before Build, so that the
  // two visitors counted below can only be restored ones.
  store().SetInt("RESTAURANT_LEVEL", 0);  // nobody new comes in
  Open();
  room = Build(plan);
  const auto visitors = Visitors(room);
  ASSERT_EQ(visitors.size(), 2u);
  // The positions match exactly: restored visitors are put straight at their tables and do not
  // walk in.
  EXPECT_EQ(visitors[0]->transform().position(), (eng::Vec3{-2, 0, 0}));
  EXPECT_EQ(visitors[1]->transform().position(), (eng::Vec3{2, 0, 0}));
  EXPECT_FALSE(IsFree(room.tables[0]));
  EXPECT_TRUE(IsFree(room.tables[1]));
  EXPECT_FALSE(IsFree(room.tables[2]));
  for (const Visitor* visitor : visitors) {
    EXPECT_TRUE(visitor->productVisitor->activeSelf()) << "waiting for a waiter";
    EXPECT_FALSE(visitor->spriteRendererProducts->sprite().empty()) << "a dish chosen afresh";
  }
  EXPECT_TRUE(log().Contains("Загружено посетителей: 2"));
  // Read once: leaving the scene without a pause must not bring them back after they are served.
  EXPECT_FALSE(store().HasKey("VISITORS_DATA"));
  // Close had saved a list under this key, so an empty result means that the removal was saved
  // too.
  EXPECT_EQ(SavedText("VISITORS_DATA"), "");
}

TEST_F(VisitorsTest, StoredVisitorsThatCannotBeSeatedAreNotRestored) {
  struct Case {
    const char* stored;
    const char* logged;  // a line, or the start of the error
    int restored;
  };
  const std::string atTable = SeatedRecord({-2, 0}, 0);
  const std::string outside = SeatedRecord({9, 9}, 7);
  const std::string standing =
      R"({"x":1.0,"y":1.0,"z":0.0,"hasOrder":false,"isSeated":false,"tableIndex":1})";
  const std::string withTheOthers =
      R"({"visitors":[)" + atTable + "," + outside + "," + standing + "]}";
  // The logged number counts the records read, not the visitors seated: the last case logs 3 and
  // restores 1. Table 7 does not exist in the room, and the standing visitor holds no seat. That
  // case points into `withTheOthers`, which must outlive the loop.
  const Case cases[] = {
      {"", "Нет сохранённых посетителей.", 0},
      {"not json",
       "VisitorSpawner.Start on 'VisitorSpawner': malformed JSON under \"VISITORS_DATA\"", 0},
      {R"({"visitors":[{"tableIndex":"one"}]})", "under \"VISITORS_DATA\"", 0},
      {"{}", "Ошибка при загрузке посетителей.", 0},
      {R"({"visitors":7})", "Ошибка при загрузке посетителей.", 0},
      {withTheOthers.c_str(), "Загружено посетителей: 3", 1},
  };
  for (const Case& c : cases) {
    Open();  // the world before stores its own visitors as it quits
    store().SetString("VISITORS_DATA", c.stored);
    // This test sets no level and no dish, so everyone in the room comes from the stored text.
    const Room room = Build();
    EXPECT_TRUE(log().ContainsSubstring(c.logged)) << c.stored;
    EXPECT_EQ(Visitors(room).size(), static_cast<std::size_t>(c.restored)) << c.stored;
    if (c.restored == 0 && *c.stored != '\0') {
      // Met once: the next start finds an empty list, not the same fault.
      EXPECT_EQ(store().GetString("VISITORS_DATA"), R"({"visitors":[]})") << c.stored;
    }
  }
}

}  // namespace
