#include "engine/ui/vertical_layout_group.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using eng::ChildAlignment;
using eng::Rect;
using eng::RectTransform;
using eng::VerticalLayoutGroup;

// A 1000 x 1200 column centred on the canvas: canvas x 40..1040, y 360..1560; a full card, a
// line as wide and a narrower line under it.
class ColumnLayoutTest : public ui_testing::UiTest {
 protected:
  eng::Canvas& canvas = MakeCanvas();
  RectTransform& column = MakeRect(canvas.gameObject(), "Column", {0, 0}, {1000, 1200});
  VerticalLayoutGroup& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
  RectTransform& card = MakeRect(column.gameObject(), "Card", {0, 0}, {940, 236});
  RectTransform& line = MakeRect(column.gameObject(), "Line", {0, 0}, {940, 96});
  RectTransform& narrow = MakeRect(column.gameObject(), "Narrow", {0, 0}, {600, 96});

  // Left, bottom, width, height in canvas units.
  Rect CanvasRect(const RectTransform& r) {
    const Rect px = r.ScreenRect();
    return {px.x * 2, px.y * 2, px.width * 2, px.height * 2};
  }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The stack follows its children without being asked: a hidden entry leaves no gap, a taller
// one pushes the rest down.
TEST_F(ColumnLayoutTest, StacksTheActiveChildrenFromTheTopAndClosesUp) {
  group.padding = {0, 0, 20, 0};
  group.spacing = 14;
  canvas.LayoutNow();
  ExpectRect(CanvasRect(card), {70, 1304, 940, 236});
  ExpectRect(CanvasRect(line), {70, 1194, 940, 96});
  ExpectRect(CanvasRect(narrow), {240, 1084, 600, 96});

  line.gameObject().SetActive(false);
  Frames(1);
  ExpectRect(CanvasRect(narrow), {240, 1194, 600, 96});
  card.setSizeDelta({940, 300});
  Frames(1);
  ExpectRect(CanvasRect(narrow), {240, 1130, 600, 96});

  group.childAlignment = ChildAlignment::UpperLeft;
  group.LayoutNow();
  ExpectRect(CanvasRect(narrow), {40, 1130, 600, 96});
}

}  // namespace
