/*
 * Drops boxes of new items onto the board and checks what arrives, where and when. Restaurant
 * level and tutorial step are written to the store before Build, since they decide the number of
 * items and their families. GenerateFiveRandomItems then places the first item at once and the
 * rest over later frames, so the tests advance time before they count. Results are read from the
 * controller's item list, the slots' own state, the store and the log.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/item.hpp"
#include "game/merge/slot.hpp"
#include "tests/game/merge/merge_board_fixture.hpp"

namespace {

using game::ItemType;
using merge_test::MergeBoardTest;

class GenerationTest : public MergeBoardTest {
 protected:
  std::vector<ItemType> FamiliesOnBoard() {
    std::vector<ItemType> out;
    for (const auto& data : controller().itemDataList()) out.push_back(data.itemType);
    return out;
  }
  int ItemsOnBoard() { return static_cast<int>(controller().itemDataList().size()); }
  // Asks the slots themselves, not the controller's list. A slot counts as full from the moment an
  // item is assigned to it, even while that item is still flying.
  int FullSlots() {
    int full = 0;
    for (int n = 0; n < 20; ++n) full += slot(n).state() == game::SlotState::Full ? 1 : 0;
    return full;
  }
};

TEST_F(GenerationTest, ABoxDropsByRestaurantLevelAndTutorialStep) {
  struct Case {
    int restaurantLevel;
    int tutorialStep;
    int items;
    const char* counts;
  };
  // At level 0 the six items are one of each counted family except the first. At tutorial step 2
  // only that first family drops. Levels 1 and 2 give four items, which is seven counts of one
  // with three set to zero; which three is random, so there is no fixed log text to expect.
  const Case cases[] = {
      {0, 0, 6, "itemCounts after modification: 0, 1, 1, 1, 1, 1, 1"},
      {0, 2, 1, "itemCounts after modification: 1, 0, 0, 0, 0, 0, 0"},
      {2, 0, 4, nullptr},
      {1, 0, 4, nullptr},
  };
  for (const Case& c : cases) {
    Close();
    store().DeleteAll();
    store().SetInt("RESTAURANT_LEVEL", c.restaurantLevel);
    store().SetInt("TutorialStep", c.tutorialStep);
    Build();
    controller().GenerateFiveRandomItems();
    EXPECT_TRUE(controller().isGeneratingItems());
    // Six items a quarter of a second apart need 1.25 s plus the last flight, so 3 s covers every
    // case here.
    Seconds(3);
    EXPECT_FALSE(controller().isGeneratingItems());
    EXPECT_EQ(ItemsOnBoard(), c.items) << c.restaurantLevel << "/" << c.tutorialStep;
    const std::vector<ItemType> families = FamiliesOnBoard();
    EXPECT_EQ(std::set<ItemType>(families.begin(), families.end()).size(), families.size())
        << "each item of another family";
    if (c.counts) {
      EXPECT_TRUE(log().Contains(c.counts));
    }
    for (const ItemType t : families) EXPECT_NE(t, ItemType::Flowerpot);
    if (c.restaurantLevel == 0 && c.tutorialStep == 0) {
      EXPECT_EQ(std::set<ItemType>(families.begin(), families.end()),
                (std::set<ItemType>{ItemType::Refrigerator, ItemType::Fire, ItemType::Sideboard,
                                    ItemType::Extractor, ItemType::Water, ItemType::Door}));
    }
    if (c.restaurantLevel == 0 && c.tutorialStep == 2) {
      EXPECT_EQ(Holds(7), "Table 0") << "the tutorial's item lands on slot 7";
    }
    // Generated items start at the lowest level, whatever their family.
    for (const auto& data : controller().itemDataList()) EXPECT_EQ(data.itemIndex, 0);
  }
}

TEST_F(GenerationTest, ItemsArriveOneEveryQuarterSecondAndFlyOntoTheirSlots) {
  Build();
  controller().GenerateFiveRandomItems();
  EXPECT_EQ(FullSlots(), 1) << "the first at once, lying on its slot while it flies";
  game::Slot* first = nullptr;
  // Placement is random, so the slot that received the first item has to be searched for.
  for (int n = 0; n < 20; ++n) {
    if (slot(n).state() == game::SlotState::Full) first = &slot(n);
  }
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->currentItem()->transform().position(), first->transform().position());
  // The checks fall on both sides of the 0.25 s interval: at 0.2 s there is still one item, at 0.3
  // s there are two. By 0.8 s the first has landed at its slot's exact position and full scale.
  Seconds(0.2);
  EXPECT_EQ(FullSlots(), 1);
  Seconds(0.1);
  EXPECT_EQ(FullSlots(), 2);
  Seconds(0.5);
  EXPECT_EQ(first->currentItem()->transform().position(), first->transform().position());
  EXPECT_EQ(first->currentItem()->transform().localScale().x, 1.f);
  Seconds(2);
  EXPECT_EQ(ItemsOnBoard(), 6);
  for (int n = 0; n < 20; ++n) {
    // The default of -1 stands for a slot without a saved item. It must differ from 0, because 0
    // is the level saved for a generated item.
    EXPECT_EQ(store().GetInt("Slot_" + std::to_string(n) + "_itemId", -1) == 0,
              slot(n).state() == game::SlotState::Full)
        << "every generated item is saved: slot " << n;
  }
}

TEST_F(GenerationTest, TouchesAreIgnoredWhileABoxDrops) {
  StoreItem(19, ItemType::Door, 1);
  Build();
  controller().GenerateFiveRandomItems();
  // The press aims at a slot that holds an item, so the touch has something it could pick up. It
  // is only queued here and is handled in the next frame.
  world().Service<eng::Input>().QueuePointerDown(
      eng::Camera::Main(world())->WorldToScreenPoint(slot(19).transform().position()).xy());
  Frames(1);
  EXPECT_FALSE(controller().carryingItem());
  EXPECT_EQ(Holds(19), "Door 1");
}

TEST_F(GenerationTest, RandomPlacementFillsOnlyEmptySlotsAndAFullBoardLogsEachMiss) {
  for (int n = 0; n < 20; ++n) {
    if (n != 13) StoreItem(n, ItemType::Fire, 5);
  }
  Build();
  controller().GenerateFiveRandomItems();
  Seconds(3);
  EXPECT_EQ(Holds(13), "Refrigerator 0") << "the one free slot takes the first item";
  EXPECT_TRUE(controller().AllSlotsOccupied());
  // Six items drop at this level and step. One takes slot 13 and the other five each log a miss,
  // without replacing a Fire.
  EXPECT_EQ(log().CountText("No empty slot available!"), 5);
  for (int n = 0; n < 20; ++n) {
    if (n != 13) {
      EXPECT_EQ(Holds(n), "Fire 5");
    }
  }
}

TEST_F(GenerationTest, TheTutorialSlotMustBeFreeAndExist) {
  store().SetInt("TutorialStep", 2);
  StoreItem(7, ItemType::Water, 3);
  Build();
  controller().GenerateFiveRandomItems();
  Seconds(1);
  EXPECT_TRUE(log().Contains("Slot 7 is already occupied!"));
  EXPECT_EQ(Holds(7), "Water 3");
  // The tutorial item is dropped rather than moved to another free slot, so the stored Water stays
  // the only item.
  EXPECT_EQ(ItemsOnBoard(), 1);
  // 20 and -1 are the nearest numbers outside the valid range of 0 to 19.
  controller().PlaceItemInSlotTutorial(20);
  EXPECT_TRUE(log().Contains("Invalid slot index: 20. It must be between 0 and 19."));
  controller().PlaceItemInSlotTutorial(-1);
  EXPECT_TRUE(log().Contains("Invalid slot index: -1. It must be between 0 and 19."));
}

TEST_F(GenerationTest, ThreeDifferentStepsAreZeroedAndShortArraysAreRefused) {
  Build();
  // The positions are random, so one round proves little. If the same position were picked twice,
  // fewer than three zeros would remain, and fifty rounds make that likely to show.
  for (int round = 0; round < 50; ++round) {
    std::vector<int> counts{1, 1, 1, 1, 1, 1, 1};
    controller().ChangeTwoRandomValuesToZero(counts);
    int zeros = 0;
    for (const int c : counts) zeros += c == 0 ? 1 : 0;
    EXPECT_EQ(zeros, 3);
  }
  std::vector<int> two{1, 1};
  controller().ChangeTwoRandomValuesToZero(two);
  EXPECT_EQ(two, (std::vector<int>{1, 1}));
  EXPECT_TRUE(log().Contains("Array must have at least 3 elements to modify."));
}

TEST_F(GenerationTest, AGeneratedItemNeedsItsAppearancePoint) {
  Build();
  slot(4).transformPoin.reset();
  slot(4).CreateItemStart(0, 2, ItemType::Fire);
  EXPECT_TRUE(log().Contains("TransformPoin is not assigned in Slot."));
  // The slot is left empty after the refusal, with no half-made item in it.
  EXPECT_EQ(Holds(4), "Empty");
}

TEST_F(GenerationTest, TheTestGeneratorWalksTheFamiliesAndRemembersItsStep) {
  Build();
  controller().GenerateFiveRandomItemsTest();
  EXPECT_TRUE(log().Contains("Generated 1 items from resource set 0"));
  EXPECT_EQ(store().GetInt("generationIndex"), 1);
  // Restart keeps the store, so both the step and the placed item must come back from saved data.
  Restart();
  EXPECT_EQ(controller().generationIndex(), 1);
  // The item went to a random slot, so its number is taken from the controller's first slot
  // reference.
  EXPECT_EQ(Holds(controller().slotReferences().at(0)->id), "Table 0");
  Close();
  // With 8 stored the walk is already past its last set, so the call only logs.
  store().SetInt("generationIndex", 8);
  Build();
  controller().GenerateFiveRandomItemsTest();
  EXPECT_TRUE(log().Contains("All resource sets have been generated!"));
}

}  // namespace
