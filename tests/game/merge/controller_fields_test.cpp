/*
 * Builds a small board from two stored items and reads its controller and slots through the
 * text-by-field-name lookup. One test compares fixed texts for the fields with known values and
 * only the shape or range of the others. The second checks that a refused track set-up leaves the
 * slot as it was.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/merge/game_controller.hpp"
#include "game/merge/slot.hpp"
#include "tests/game/merge/merge_board_fixture.hpp"
#include "tests/support/field_reader.hpp"

namespace {

using game::ItemType;
using merge_test::MergeBoardTest;
using testing_support::FieldValue;

class ControllerFieldsTest : public MergeBoardTest {};

// The runner names the board's state by the controller's field names, whichever part of the
// board keeps it; a name that stops reading breaks every script that uses it.
TEST_F(ControllerFieldsTest, TheRunnerReadsEveryFieldUnderItsName) {
  StoreItem(0, ItemType::Table, 3);
  StoreItem(4, ItemType::Fire, 1);
  Build();
  Frames(2);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"currentResourcesIndex", "0"},
      {"carryingItem", ""},
      {"itemDataList", "[Table 3, Fire 1]"},
      {"slotReferences", "[Board/Slot_0, Board/Slot_4]"},
      {"isGeneratingItems", "false"},
      {"generationIndex", "0"},
      {"resourcesIndexes", "[0, 1, 2, 3, 4, 5, 6, 0]"},
      {"itemCounts", "[1, 1, 1, 1, 1, 1, 1, 1]"},
      {"cauntItemBox", "0"},
      {"bounceAnimation", "Board/Bounce"},
  };
  for (const auto& [name, text] : expected) {
    // Comparing optionals keeps an empty text apart from a missing field: carryingItem has to read
    // as "" and not as no value.
    EXPECT_EQ(FieldValue(controller(), name), std::optional<std::string>(text)) << name;
  }
  for (const char* name : {"slots", "slotsScroll", "gameResourcesList", "slotDictionary"}) {
    const std::optional<std::string> text = FieldValue(controller(), name);
    ASSERT_TRUE(text) << name;
    EXPECT_TRUE(text->starts_with('[')) << name << ": " << *text;
  }
  EXPECT_TRUE(FieldValue(controller(), "slotDictionary")->starts_with("[0: Board/Slot_0, 1: "));
  // The fallback of -1 makes an unreadable idleTime fail the lower bound instead of throwing on an
  // empty optional.
  const float idle = std::stof(FieldValue(controller(), "idleTime").value_or("-1"));
  EXPECT_GT(idle, 0.f);
  EXPECT_LT(idle, 1.f);

  const game::Slot& fire = slot(4);
  EXPECT_EQ(FieldValue(fire, "state"), "Full");
  EXPECT_EQ(FieldValue(fire, "slotType"), "Fire");
  // This is the family number that StoreItem wrote under itemIndex, so it reads 2 although Fire
  // lies in slot 4.
  EXPECT_EQ(FieldValue(fire, "currentSlotIndex"), "2");
  EXPECT_EQ(FieldValue(slot(1), "state"), "Empty");
}

TEST_F(ControllerFieldsTest, ATrackSlotNeedsTheFamilyItServes) {
  Build();
  EXPECT_THROW(slot(0).ServeOnTrack(nullptr, 0), std::invalid_argument);
  EXPECT_EQ(slot(0).position, game::SlotPosition::Standard) << "a refused set-up changes nothing";
}

}  // namespace
