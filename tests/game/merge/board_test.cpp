/*
 * Plays the merge board with pointer input and compares what the slots hold, what the store keeps
 * and which notifications go out. A test first writes the saved state with StoreItem and SetInt,
 * since Build loads the board from the store, and then drags items between slots or onto the
 * restaurant tracks. Later steps in a test often rely on where earlier drags left the items.
 * Restart and Close end the world while the store lives on, which is how saving and loading are
 * checked against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/item.hpp"
#include "game/merge/item_info.hpp"
#include "game/merge/slot.hpp"
#include "tests/game/merge/merge_board_fixture.hpp"

namespace {

using game::ItemType;
using merge_test::MergeBoardTest;

// Records the decor notifications and tutorial steps the board sends.
struct Sent {
  std::vector<ItemType> decor;
  std::vector<int> tutorial;
  std::vector<float> scroll;
};

class BoardTest : public MergeBoardTest {
 protected:
  // The tests call this after Build, so notifications sent while the board is being built are not
  // recorded.
  void Listen() {
    auto& owner = world().CreateObject("Listener");
    game::GlobalEventManager::OnChangeObjectsRestaurant().AddListener(
        owner, [this](ItemType t) { sent.decor.push_back(t); });
    game::MetagameEventManager::OnTutorialStep().AddListener(
        owner, [this](int s) { sent.tutorial.push_back(s); });
    game::MetagameEventManager::OnScrollControllerMerge().AddListener(
        owner, [this](float v) { sent.scroll.push_back(v); });
  }
  Sent sent;
};

TEST_F(BoardTest, AnEmptyStoreGivesAnEmptyBoardAndSlotsAreNumbered) {
  Build();
  for (int n = 0; n < 20; ++n) {
    EXPECT_EQ(Holds(n), "Empty");
    EXPECT_EQ(slot(n).id, n);
    // Compares addresses: the lookup must give the very slot in the scene, not merely one with the
    // same number.
    EXPECT_EQ(controller().GetSlotById(n), &slot(n));
  }
  EXPECT_TRUE(controller().itemDataList().empty());
  EXPECT_FALSE(controller().AllSlotsOccupied());
}

// The drags form a chain: the Table 4 made by the first one is the item that the second one drops
// on the refrigerator.
TEST_F(BoardTest, DragMergesMovesOrReturns) {
  StoreItem(0, ItemType::Table, 3);
  StoreItem(1, ItemType::Table, 3);
  StoreItem(2, ItemType::Refrigerator, 3);
  StoreItem(3, ItemType::Door, 9);
  StoreItem(4, ItemType::Door, 9);
  Build();
  Listen();

  Drag(slot(0), slot(1));
  EXPECT_EQ(Holds(0), "Empty");
  EXPECT_EQ(Holds(1), "Table 4") << "two level-3 tables merge on the slot dropped on";
  EXPECT_EQ(store().GetInt("Slot_1_itemId"), 4) << "the merge is saved at once";
  // In the save, a level of -1 marks an empty slot; 0 is a real level.
  EXPECT_EQ(store().GetInt("Slot_0_itemId"), -1);
  EXPECT_FALSE(controller().carryingItem());
  EXPECT_EQ(sent.scroll, std::vector<float>{0.f}) << "the pick-up scrolls to the table's slot";

  Drag(slot(1), slot(2));
  EXPECT_EQ(Holds(1), "Table 4") << "a table dropped on a refrigerator goes back";
  EXPECT_EQ(Holds(2), "Refrigerator 3");

  Drag(slot(3), slot(4));
  EXPECT_EQ(Holds(3), "Door 9") << "two items of the last level do not merge";
  EXPECT_EQ(Holds(4), "Door 9");

  // Picking an item up empties its slot, so a drop on the same slot must neither merge the item
  // with itself nor lose it.
  Drag(slot(2), slot(2));
  EXPECT_EQ(Holds(2), "Refrigerator 3") << "dropped on its own, now empty, slot";

  Drag(slot(2), slot(10));
  EXPECT_EQ(Holds(2), "Empty");
  EXPECT_EQ(Holds(10), "Refrigerator 3") << "dropped on an empty slot it moves there";
  EXPECT_EQ(store().GetInt("Slot_10_itemType"), 1);

  DragToNowhere(slot(10));
  EXPECT_EQ(Holds(10), "Refrigerator 3") << "dropped on nothing it goes back";
  EXPECT_TRUE(sent.decor.empty());
  Frames(2);
  // Five items were stored and one pair became a single table, which leaves four: Table 4,
  // Refrigerator 3 and the two doors. A carried copy that was not removed would make it five or
  // more.
  EXPECT_EQ(world().FindObjectsOfType<game::Item>().size(), 4u) << "no copies left behind";
}

TEST_F(BoardTest, TheCarriedCopyFollowsThePointerAtTheBoardSpeed) {
  StoreItem(0, ItemType::Water, 1);
  Build();
  const eng::Vec3 from = slot(0).transform().position();
  world().Service<eng::Input>().QueuePointerDown(
      eng::Camera::Main(world())->WorldToScreenPoint(from).xy());
  Frames(1);
  ASSERT_TRUE(controller().carryingItem());
  // The carried copy is drawn at one and a half times its size while it is held.
  EXPECT_EQ(controller().carryingItem()->transform().localScale(), eng::Vec3(1.5f, 1.5f, 1.5f));
  const eng::Vec3 target{3, -6, 0};
  world().Service<eng::Input>().QueuePointerMove(
      eng::Camera::Main(world())->WorldToScreenPoint(target).xy());
  Frames(1, 0.01f);
  // step = dt x 10 x distance(board controller, target): 0.01 x 10 x |(3, -6)|
  const float step = 0.1f * target.Length();
  const eng::Vec3 now = controller().carryingItem()->transform().position();
  EXPECT_NEAR((now - from).Length(), step, 1e-3);
  // Since the steps keep their length, the last one has to stop at the target; an item that
  // stepped past it would swing around it and miss the 1e-4 bound.
  Frames(200);
  EXPECT_NEAR((controller().carryingItem()->transform().position() - target).Length(), 0, 1e-4);
}

// With L the restaurant object's level and k the item's, the drops below follow three cases. If k
// is at least L, the object goes to k + 1 and an item of level k - 1 comes back: L = 4, k = 5
// gives 6 and a Fire 4. If k is L - 1, the item is used up and the object goes to L + 1: L = 3, k
// = 2 gives 4. A lower k is refused and the item returns to its slot.
TEST_F(BoardTest, TheTrackRaisesItsFamilyAndSendsOneNotification) {
  store().SetInt("Table_RESTAURANT_LEVEL", 2);
  store().SetInt("Fire_RESTAURANT_LEVEL", 3);
  StoreItem(0, ItemType::Table, 2);
  StoreItem(1, ItemType::Fire, 2);
  StoreItem(2, ItemType::Fire, 2);
  StoreItem(3, ItemType::Fire, 5);
  Build();
  Listen();
  EXPECT_EQ(track(ItemType::Table).levelScrollText->text(), "lv.2");

  Drag(slot(0), track(ItemType::Table));  // L = 2, k = 2: 3, and a level-1 table comes back
  EXPECT_EQ(store().GetInt("Table_RESTAURANT_LEVEL"), 3);
  EXPECT_EQ(track(ItemType::Table).levelScrollText->text(), "lv.3");
  EXPECT_EQ(track(ItemType::Table).spriteItem->sprite, "item_table_03");
  EXPECT_EQ(Holds(0), "Table 1");
  EXPECT_EQ(sent.decor, std::vector<ItemType>{ItemType::Table});

  Drag(slot(1), track(ItemType::Table));  // another family goes back
  EXPECT_EQ(Holds(1), "Fire 2");
  // The list still has its one entry from the table, so a refused drop sends nothing.
  EXPECT_EQ(sent.decor.size(), 1u);

  Drag(slot(1), track(ItemType::Fire));  // L = 3, k = 2: used up, 4
  EXPECT_EQ(Holds(1), "Empty");
  EXPECT_EQ(store().GetInt("Slot_1_itemId"), -1) << "the used item is gone from the save";
  EXPECT_EQ(store().GetInt("Fire_RESTAURANT_LEVEL"), 4);
  EXPECT_EQ(sent.decor, (std::vector<ItemType>{ItemType::Table, ItemType::Fire}));

  Drag(slot(2), track(ItemType::Fire));  // L = 4, k = 2: refused, it goes back
  EXPECT_EQ(Holds(2), "Fire 2");
  EXPECT_EQ(store().GetInt("Fire_RESTAURANT_LEVEL"), 4);

  Drag(slot(3), track(ItemType::Fire));  // L = 4, k = 5: 6, a level-4 fire comes back
  EXPECT_EQ(store().GetInt("Fire_RESTAURANT_LEVEL"), 6);
  EXPECT_EQ(Holds(3), "Fire 4");
  EXPECT_TRUE(sent.tutorial.empty());
}

// The table has level 0 and the restaurant has none yet, so the drop raises the object from 0 to
// 1. That happens at both steps; only the tutorial notification depends on the step.
TEST_F(BoardTest, TheTutorialsFirstTableMovesTheTutorialOnlyUpToStepThree) {
  for (const int step : {3, 5}) {
    // The previous world is closed before the store is cleared, so nothing it does while ending
    // can leave keys behind for the next case.
    Close();
    store().DeleteAll();
    store().SetInt("TutorialStep", step);
    StoreItem(7, ItemType::Table, 0);
    Build();
    Listen();
    Drag(slot(7), track(ItemType::Table));
    EXPECT_EQ(store().GetInt("Table_RESTAURANT_LEVEL"), 1);
    EXPECT_EQ(sent.decor, std::vector<ItemType>{ItemType::Table});
    EXPECT_EQ(sent.tutorial, step == 3 ? std::vector<int>{4} : std::vector<int>{}) << step;
    // The record is a member of the fixture and outlives the pass; without the reset the second
    // pass would also see the first one's notifications.
    sent = {};
  }
}

// A track shows one of three frames: the base while nothing is carried, the empty one while the
// carried item would be refused and the full one while it would be taken. A door of level 1 is too
// low for a restaurant door of level 4, but level 3 is just enough, as 3 + 1 = 4.
TEST_F(BoardTest, TrackFramesShowWhetherTheCarriedItemIsTaken) {
  store().SetInt("Door_RESTAURANT_LEVEL", 4);
  StoreItem(0, ItemType::Door, 1);
  StoreItem(1, ItemType::Door, 3);
  Build();
  game::Slot& door = track(ItemType::Door);
  EXPECT_TRUE(door.tileBase->activeSelf());
  EXPECT_FALSE(door.tileEmpty->activeSelf());
  EXPECT_FALSE(door.tileFull->activeSelf());
  world().Service<eng::Input>().QueuePointerDown(
      eng::Camera::Main(world())->WorldToScreenPoint(slot(0).transform().position()).xy());
  Frames(1);
  EXPECT_TRUE(door.tileEmpty->activeSelf()) << "a level-1 door cannot raise a level-4 door";
  EXPECT_FALSE(door.tileBase->activeSelf());
  EXPECT_TRUE(log().Contains("currentItemIndex: 4, valueId: 1, levelRestaurantObjects: 4"));
  // Releasing over the item's own slot puts it back, which must also return the track to its base
  // frame before the second door is picked up.
  world().Service<eng::Input>().QueuePointerUp(
      eng::Camera::Main(world())->WorldToScreenPoint(slot(0).transform().position()).xy());
  Frames(1);
  EXPECT_TRUE(door.tileBase->activeSelf());
  EXPECT_FALSE(door.tileEmpty->activeSelf());
  world().Service<eng::Input>().QueuePointerDown(
      eng::Camera::Main(world())->WorldToScreenPoint(slot(1).transform().position()).xy());
  Frames(1);
  EXPECT_TRUE(door.tileFull->activeSelf()) << "a level-3 door is taken";
}

// The arrow marks an item that its track would take, by the same bound of item level + 1 against
// the restaurant level. After the level changes to 4, the notification is sent so that the item
// catches up: 2 + 1 is less than 4 and the arrow goes out.
TEST_F(BoardTest, TheGreenArrowFollowsTheRestaurantObjectsLevel) {
  store().SetInt("Sideboard_RESTAURANT_LEVEL", 3);
  StoreItem(0, ItemType::Sideboard, 2);
  Build();
  game::Item& item = *slot(0).currentItem();
  EXPECT_TRUE(item.arrowBtn->activeSelf()) << "2 + 1 >= 3";
  store().SetInt("Sideboard_RESTAURANT_LEVEL", 4);
  game::MetagameEventManager::SendItemArrowGreen();
  EXPECT_FALSE(item.arrowBtn->activeSelf());
  EXPECT_EQ(item.levelRestaurantObjects(), 4);
}

TEST_F(BoardTest, EqualPairsPulseEveryTenSeconds) {
  StoreItem(0, ItemType::Water, 2);
  StoreItem(5, ItemType::Water, 2);
  StoreItem(1, ItemType::Door, 0);
  StoreItem(9, ItemType::Door, 0);
  StoreItem(2, ItemType::Fire, 0);  // alone: never pulses
  Build();
  const char* hint = "Анимация применена к парным объектам.";
  Seconds(9.9);
  EXPECT_EQ(log().CountText(hint), 0);
  Seconds(0.2);
  EXPECT_EQ(log().CountText(hint), 1);
  // Half a second after the hint the pulse is near its peak, so the scale can be told apart from
  // the rest scale of 1.
  Seconds(0.5);
  for (const int n : {0, 5, 1, 9}) {
    EXPECT_GT(slot(n).currentItem()->transform().localScale().x, 1.02f) << n;
  }
  EXPECT_FLOAT_EQ(slot(2).currentItem()->transform().localScale().x, 1.f);
  Seconds(10);
  EXPECT_EQ(log().CountText(hint), 2) << "touches do not reset the hint";
  // Each hint restarts the pulse from the rest scale, so the items never grow past it, also
  // when frames end mid-pulse (0.3 s frames: each hint comes 0.2 s into a pulse).
  float largest = 0;
  // 1000 frames of 0.3 s make 300 s, about 30 hints on top of the two already logged. The bound of
  // 30 below leaves room for hints that wait for the end of a frame.
  for (int frame = 0; frame < 1000; ++frame) {
    Frames(1, 0.3f);
    largest = std::max(largest, slot(0).currentItem()->transform().localScale().x);
  }
  EXPECT_GE(log().CountText(hint), 30);
  EXPECT_LE(largest, 1.03f + 1e-5f);
  // The lower bound proves that the pulse really reached its peak of 1.03; without it the check
  // above would also pass for items that never moved.
  EXPECT_GT(largest, 1.029f);
}

// The move to slot 12 and the item held during the pause both have to reach the store, because the
// restarted board knows nothing but what was saved.
TEST_F(BoardTest, TheBoardSurvivesARestartAndPauseReturnsACarriedItem) {
  StoreItem(0, ItemType::Flowerpot, 4);
  StoreItem(1, ItemType::Extractor, 6);
  Build();
  Drag(slot(1), slot(12));
  // Picked up and held while the application is paused: it goes back and the board is saved.
  world().Service<eng::Input>().QueuePointerDown(
      eng::Camera::Main(world())->WorldToScreenPoint(slot(0).transform().position()).xy());
  Frames(1);
  ASSERT_TRUE(controller().carryingItem());
  world().SendApplicationPause(true);
  EXPECT_FALSE(controller().carryingItem());
  EXPECT_EQ(store().GetInt("Slot_0_itemId"), 4);
  // Saving on pause must also write the store out, as a paused application may be ended without
  // another chance to do so.
  EXPECT_FALSE(store().HasPendingWrites());

  Restart();
  EXPECT_EQ(Holds(0), "Flowerpot 4");
  EXPECT_EQ(Holds(1), "Empty");
  EXPECT_EQ(Holds(12), "Extractor 6");
  EXPECT_EQ(controller().itemDataList().size(), 2u);
  // The picture's name is built from the family and the level in two digits, so this shows that
  // the restored item also got its look back.
  EXPECT_EQ(slot(12).currentItem()->visualRenderer->sprite(), "item_extractor_06");
}

// Each bad slot breaks a different rule: a level without a picture, a family position that does
// not exist, and a type that disagrees with the family at its position. In these keys itemId holds
// the level, itemIndex the family position and itemType the type.
TEST_F(BoardTest, ASavedSlotOutsideTheContentIsSkippedAndTheRestLoads) {
  StoreItem(0, ItemType::Table, 1);
  StoreItem(1, ItemType::Table, 10);  // no picture for level 10
  store().SetInt("Slot_2_itemId", 0);
  store().SetInt("Slot_2_itemIndex", 8);  // no family at position 8
  store().SetInt("Slot_3_itemId", 2);
  store().SetInt("Slot_3_itemIndex", 1);
  store().SetInt("Slot_3_itemType", 4);  // position 1 is the refrigerator
  StoreItem(4, ItemType::Water, 0);
  // An empty slot keeps its old family keys, which loading ignores.
  store().SetInt("Slot_5_itemId", -1);
  store().SetInt("Slot_5_itemIndex", 99);
  Build();
  EXPECT_EQ(Holds(0), "Table 1");
  EXPECT_EQ(Holds(1), "Empty");
  EXPECT_EQ(Holds(2), "Empty");
  EXPECT_EQ(Holds(3), "Empty");
  EXPECT_EQ(Holds(4), "Water 0");
  EXPECT_EQ(Holds(5), "Empty");
  EXPECT_TRUE(
      log().ContainsSubstring("Slot_1: the stored item (family position 0, type 0, level 10)"));
  EXPECT_TRUE(log().ContainsSubstring("Slot_2: the stored item (family position 8"));
  EXPECT_TRUE(log().ContainsSubstring(
      "Slot_3: the stored item type 4 disagrees with family Refrigerator at position 1"));
  // One error for each of the slots 1, 2 and 3. Slot 5 adds none in spite of its position 99,
  // since its level of -1 already makes it empty.
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 3);
  controller().SaveSlotData();
  EXPECT_EQ(store().GetInt("Slot_1_itemId"), -1) << "the next save clears the bad slot";
  EXPECT_EQ(store().GetInt("Slot_5_itemIndex"), 99) << "an empty slot writes its level only";
}

}  // namespace
