// The restaurant's level, its floors and its furniture, in the restaurant scene as the game
// builds it.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/slider_level_merge.hpp"
#include "game/restaurant/restaurant_background_manager.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/game/restaurant/restaurant_fixture.hpp"

namespace {

using game::ItemType;

// The families whose decor counts, as the shipped room has them.
constexpr std::array<const char*, 6> kCounted = {"Refrigerator", "Fire",  "Sideboard",
                                                 "Extractor",    "Water", "Door"};

// Works on the full restaurant scene: a test writes the stored levels, opens the scene, then sends
// the change event by hand and watches floor, sign and pictures as time passes.
class LevelsTest : public restaurant_test::RestaurantTest {
 protected:
  // The levels follow the order of kCounted, and the list needs all six, as it is read by index
  // without a check.
  void SetDecor(const std::vector<int>& levels) {
    for (std::size_t i = 0; i < kCounted.size(); ++i)
      store().SetInt(std::string(kCounted[i]) + "_RESTAURANT_LEVEL", levels[i]);
  }
  // Only announces that a family changed and stores nothing, so the new level has to be in the
  // store before this is called.
  void Decor(ItemType family) { game::GlobalEventManager::SendChangeObjectsRestaurant(family); }
  bool FloorShows(int level) { return Object("Floor_" + std::to_string(level)).activeSelf(); }
  std::string SpriteOf(const char* piece) {
    return Object(piece).GetComponent<eng::SpriteRenderer>()->sprite();
  }
};

TEST_F(LevelsTest, TheLevelRisesOneStepWhenEveryCountedDecorIsAboveIt) {
  struct Case {
    std::vector<int> decor;
    int from, to;
  };
  // A rise needs all six decors strictly above the current level. In the second case the Fire
  // stands at 1 and the level is 1, so that one piece holds the restaurant back.
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1}, 0, 1},
      {{2, 1, 2, 2, 2, 2}, 1, 1},
      {{3, 3, 3, 3, 3, 3}, 1, 2},  // one step per check
      {{7, 7, 7, 7, 7, 7}, 5, 5},  // at the top: written again, celebrated again
  };
  for (const Case& c : cases) {
    store().SetInt("RESTAURANT_LEVEL", c.from);
    store().SetInt("RESTAURANT_OPEN", 1);
    SetDecor(c.decor);
    // With 0 here every case would fail to rise if the table were counted, since 0 is above no
    // level.
    store().SetInt("Table_RESTAURANT_LEVEL", 0);  // the table's decor does not count
    OpenScene(game::kRestaurantScene);
    // Taken before the event, as the celebration changes the scale and the check below needs the
    // sign's resting size.
    const eng::Vec3 signScale = Object("SignBoard").transform().localScale();
    Decor(ItemType::Door);
    EXPECT_EQ(store().GetInt("RESTAURANT_LEVEL"), c.to) << "from " << c.from;
    EXPECT_EQ(SavedInt("RESTAURANT_LEVEL"), c.to) << "a rise is saved at once";
    Seconds(1.85);  // the sign has just begun to pop in
    const bool celebrated = Object("SignBoard").transform().localScale().x < signScale.x;
    // The sign pops in after a rise, and also at level 5, where the number stays the same; only
    // the second case expects a sign at its full size.
    EXPECT_EQ(celebrated, c.to != c.from || c.from == 5) << "from " << c.from;
    // Now 2.45 seconds after the event, past the two seconds the floor waits.
    Seconds(0.6);
    EXPECT_TRUE(FloorShows(c.to)) << "from " << c.from;
  }
}

TEST_F(LevelsTest, TheCelebrationFillsTheBarFiresTheStarAndChangesTheFloorAfterTwoSeconds) {
  store().SetInt("RESTAURANT_OPEN", 1);
  store().SetInt("TutorialStep", 5);
  SetDecor({1, 1, 1, 1, 1, 1});
  OpenScene(game::kRestaurantScene);
  std::vector<int> steps;
  // Added once the scene is open, so steps sent during opening are not collected.
  game::MetagameEventManager::OnTutorialStep().AddListener([&](int s) { steps.push_back(s); });
  ASSERT_TRUE(Object("ButtonMenuStop").activeSelf());
  ASSERT_FALSE(Object("TimerRestProfit").activeSelf());

  Decor(ItemType::Water);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(Find<game::SliderLevelMerge>().slider->value(), 1) << "the bar has filled";
  EXPECT_TRUE(Object("Canvas/StarFx/Star").activeSelf()) << "the star flies";
  // 2.2 seconds after the event the old floor still shows; the next 0.2 seconds bring the change,
  // so the switch is pinned between 2.2 and 2.4.
  Seconds(1.2);
  EXPECT_TRUE(FloorShows(0)) << "the floor waits for the sign";
  EXPECT_TRUE(steps.empty());
  Seconds(0.2);
  EXPECT_TRUE(FloorShows(1));
  EXPECT_FALSE(FloorShows(0));
  EXPECT_TRUE(Object("Walls_1").activeSelf());
  // The stored step was 5, and the event carries the next one, sent exactly once and not before
  // the floor changes.
  EXPECT_EQ(steps, std::vector<int>{6});
  // What level 1 brings shows at once: the menu opens and the profit runs.
  EXPECT_FALSE(Object("ButtonMenuStop").activeSelf());
  EXPECT_TRUE(Object("TimerRestProfit").activeSelf());
}

TEST_F(LevelsTest, TheFlowerPotFollowsTheRestaurantLevel) {
  struct Case {
    int restaurant, decor;
  };
  // Level 0 leaves whatever it holds.
  for (const Case& c : {Case{0, 3}, Case{1, 1}, Case{2, 2}, Case{4, 2}}) {
    // The pot starts each case at 3, so any rewriting shows. Levels 1 and 2 give their own number,
    // while level 4 gives 2, the highest value expected here.
    store().SetInt("RESTAURANT_LEVEL", c.restaurant);
    store().SetInt("Flowerpot_RESTAURANT_LEVEL", 3);
    OpenScene(game::kRestaurantScene);
    EXPECT_EQ(store().GetInt("Flowerpot_RESTAURANT_LEVEL"), c.decor) << "level " << c.restaurant;
    Seconds(1);
    EXPECT_EQ(SpriteOf("Flowerpot_0"), "furniture_flowerpot_0" + std::to_string(c.decor));
  }
}

TEST_F(LevelsTest, APiecePopsInWithItsFamilysNewPictureAfterItsWait) {
  OpenScene(game::kRestaurantScene);
  Seconds(1);
  EXPECT_EQ(SpriteOf("Fire"), "furniture_fire_00");
  // Storing the level changes no picture by itself; the piece looks again when its own family's
  // event arrives.
  store().SetInt("Fire_RESTAURANT_LEVEL", 4);
  Decor(ItemType::Door);  // another family's rise leaves the fire as it is
  Seconds(1);
  EXPECT_EQ(SpriteOf("Fire"), "furniture_fire_00");

  Decor(ItemType::Fire);
  Seconds(0.05);  // the fire waits 0.1 s
  EXPECT_EQ(SpriteOf("Fire"), "furniture_fire_00");
  // 0.15 seconds after the event, so the wait is over: the picture is already the new one while
  // the scale is still growing.
  Seconds(0.1);
  EXPECT_EQ(SpriteOf("Fire"), "furniture_fire_04");
  EXPECT_LT(Object("Fire").transform().localScale().x, 1) << "it pops in";
  Seconds(0.4);
  EXPECT_FLOAT_EQ(Object("Fire").transform().localScale().x, 1);

  // A level without a picture leaves the piece as it is.
  store().SetInt("Fire_RESTAURANT_LEVEL", 12);
  // Level 12 has no picture, so the piece keeps the one of level 4, and no error may be logged for
  // it.
  Decor(ItemType::Fire);
  Seconds(0.5);
  EXPECT_EQ(SpriteOf("Fire"), "furniture_fire_04");
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
}

TEST_F(LevelsTest, OneFloorShowsAndALevelPastTheTopShowsTheTopOne) {
  store().SetInt("RESTAURANT_LEVEL", 2);
  OpenScene(game::kRestaurantScene);
  // Comparing for every level proves both halves: floor 2 shows and the other five do not.
  for (int level = 0; level <= 5; ++level) EXPECT_EQ(FloorShows(level), level == 2) << level;

  // The store keeps its 9 as it is; the reading is what gets limited, with a log line that names
  // both numbers.
  store().SetInt("RESTAURANT_LEVEL", 9);
  OpenScene(game::kRestaurantScene);
  EXPECT_TRUE(FloorShows(5));
  EXPECT_TRUE(
      log().ContainsSubstring("RESTAURANT_LEVEL 9 lies outside the levels 0..5; read as 5"));
}

}  // namespace
