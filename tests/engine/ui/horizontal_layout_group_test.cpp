/*
 * Checks where a horizontal layout group puts its children and how wide it makes them or itself.
 * The fixture gives a row three children, 100, 200 and 150 wide and 100 high. Tests set options on
 * the group, lay the canvas out directly or by running a frame, then compare rectangles converted
 * from pixels back to canvas units.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/horizontal_layout_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using eng::ChildAlignment;
using eng::HorizontalLayoutGroup;
using eng::Rect;
using eng::RectTransform;

// A 1000 x 300 row centred on the canvas: canvas x 40..1040, y 810..1110.
class LayoutGroupTest : public ui_testing::UiTest {
 protected:
  // The row needs the canvas and the group needs the row, so this declaration order must stay.
  eng::Canvas& canvas = MakeCanvas();
  RectTransform& row = MakeRect(canvas.gameObject(), "Row", {0, 0}, {1000, 300});
  HorizontalLayoutGroup& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  std::vector<RectTransform*> children;

  void SetUp() override {
    for (const float width : {100.0f, 200.0f, 150.0f}) {
      children.push_back(&MakeRect(row.gameObject(), "Child", {0, 0}, {width, 100}));
    }
  }
  // Left, bottom, width, height in canvas units.
  Rect CanvasRect(const RectTransform& r) {
    // The canvas is drawn at scale 0.5, so doubling the pixels gives canvas units.
    const Rect px = r.ScreenRect();
    return {px.x * 2, px.y * 2, px.width * 2, px.height * 2};
  }
  void Lay() { canvas.LayoutNow(); }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(LayoutGroupTest, PlacesActiveChildrenLeftToRightInsideThePadding) {
  // Left padding puts the first child at 40 + 20 = 60, and top padding puts its lower edge at 1110
  // - 30 - 100 = 980.
  group.padding = {20, 0, 30, 0};
  group.spacing = 10;
  // An inactive child takes neither width nor spacing, so the third lands at 60 + 100 + 10 = 170.
  children[1]->gameObject().SetActive(false);
  Lay();
  ExpectRect(CanvasRect(*children[0]), {60, 980, 100, 100});
  ExpectRect(CanvasRect(*children[2]), {170, 980, 150, 100});

  children[1]->gameObject().SetActive(true);
  children[2]->gameObject().SetAsFirstSibling();
  // Running a frame lays the row out as well, now in the new sibling order.
  Frames(1);
  ExpectRect(CanvasRect(*children[2]), {60, 980, 150, 100});
  ExpectRect(CanvasRect(*children[0]), {220, 980, 100, 100});
  ExpectRect(CanvasRect(*children[1]), {330, 980, 200, 100});
}

TEST_F(LayoutGroupTest, AlignsTheRowAndItsChildren) {
  group.childAlignment = ChildAlignment::MiddleCenter;
  group.spacing = 50;
  Lay();
  // The row is 550 wide: it starts 225 in.
  ExpectRect(CanvasRect(*children[0]), {265, 910, 100, 100});
  ExpectRect(CanvasRect(*children[2]), {665, 910, 150, 100});

  group.childAlignment = ChildAlignment::LowerRight;
  Lay();
  // The last child ends at the row's right edge, 1040 - 150 = 890, and rests on its bottom, 810.
  ExpectRect(CanvasRect(*children[2]), {890, 810, 150, 100});
}

TEST_F(LayoutGroupTest, ControlsAndExpandsChildSizes) {
  group.padding = {10, 10, 10, 10};
  group.spacing = 20;
  group.childControlWidth = true;
  group.childForceExpandWidth = true;
  group.childControlHeight = true;
  group.childForceExpandHeight = true;
  Lay();
  // (980 - 40) / 3 each, and the full inner height.
  ExpectRect(CanvasRect(*children[0]), {50, 820, 940.0f / 3, 280});
  ExpectRect(CanvasRect(*children[2]), {50 + 2 * (940.0f / 3 + 20), 820, 940.0f / 3, 280});

  // Expanding without controlling the width spreads the children out in equal slots.
  group.childControlWidth = false;
  group.childControlHeight = false;
  for (RectTransform* child : children) child->setSizeDelta({100, 100});
  Lay();
  // The spare 640 is shared by three, so a slot is about 313.3 wide; the child keeps its 100 and
  // sits at the slot's left.
  const float slot = 100 + (940.0f - 300) / 3;
  ExpectRect(CanvasRect(*children[1]), {50 + slot + 20, 1000, 100, 100});
}

TEST_F(LayoutGroupTest, CanFitItsOwnWidthToTheRow) {
  group.fitWidth = true;
  group.padding = {25, 25, 0, 0};
  group.spacing = 10;
  Lay();
  // Children 450, two gaps of 10 and padding of 50 make 520.
  EXPECT_FLOAT_EQ(row.width(), 520);
  // The row stays centred on x 540 as it shrinks, so its left edge moves to 280.
  ExpectRect(CanvasRect(*children[0]), {540 - 260 + 25, 1010, 100, 100});
}

// The row follows its children from frame to frame without being asked: a child that grows
// pushes the ones after it along, a child added joins the end.
TEST_F(LayoutGroupTest, TheRowFollowsItsChildren) {
  Lay();
  ExpectRect(CanvasRect(*children[2]), {340, 1010, 150, 100});
  children[0]->setSizeDelta({300, 100});
  Frames(1);
  // The first child now ends at 40 + 300 = 340, where the second begins.
  ExpectRect(CanvasRect(*children[1]), {340, 1010, 200, 100});
  ExpectRect(CanvasRect(*children[2]), {540, 1010, 150, 100});
  RectTransform& added = MakeRect(row.gameObject(), "Added", {0, 0}, {50, 100});
  Frames(1);
  ExpectRect(CanvasRect(added), {690, 1010, 50, 100});
}

}  // namespace
