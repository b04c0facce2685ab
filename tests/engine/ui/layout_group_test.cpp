/*
 * Checks the layout groups along both axes. A row and a column with matching children get the same
 * settings, turned a quarter, are laid out together and are compared with each other instead of
 * with fixed numbers; a separate test holds the vertical group to its own edges. Positions are
 * compared as distances from a group's edges, with y growing upwards.
 */
#include "engine/ui/layout_group.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using eng::ChildAlignment;
using eng::Rect;
using eng::RectOffset;
using eng::RectTransform;

// The layout turned a quarter: a column that aligns along its axis too and may fit its height,
// so that every setting of the row can be checked on the other axis.
class TurnedColumn : public eng::LayoutGroup {
  LK_COMPONENT(TurnedColumn)
 public:
  TurnedColumn() : LayoutGroup(eng::LayoutAxis::Vertical, true) {}
  bool fitHeight = false;

 protected:
  // The counterpart of the row's fitWidth: along a vertical axis the length is the height.
  bool FitsLength() const override { return fitHeight; }
};

struct TurnCase {
  const char* name;
  ChildAlignment rowAlignment;
  // The row's top turns into the column's right and its left into the top, so UpperLeft becomes
  // UpperRight and LowerRight becomes LowerLeft.
  ChildAlignment columnAlignment;  // the row's, turned
  RectOffset rowPadding;           // left, right, top, bottom
  bool control;
  bool expand;
  bool fit;
};

// The row's left is the column's top, the row's bottom the column's left.
RectOffset Turned(const RectOffset& row) {
  // The fields run left, right, top, bottom: a row padding of {20, 0, 30, 0} turns into {0, 30,
  // 20, 0}.
  return {row.bottom, row.top, row.left, row.right};
}

class LayoutAxisTest : public ui_testing::UiTest {
 protected:
  eng::Canvas& canvas = MakeCanvas();
  RectTransform& row = MakeRect(canvas.gameObject(), "Row", {0, 0}, {1000, 300});
  RectTransform& column = MakeRect(canvas.gameObject(), "Column", {0, 0}, {300, 1000});
  eng::HorizontalLayoutGroup& rowGroup =
      row.gameObject().AddComponent<eng::HorizontalLayoutGroup>();
  TurnedColumn& columnGroup = column.gameObject().AddComponent<TurnedColumn>();
  // Both lists are filled in step: the same index in each is the same child, turned.
  std::vector<RectTransform*> rowChildren;
  std::vector<RectTransform*> columnChildren;

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      rowChildren.push_back(&MakeRect(row.gameObject(), "Child", {0, 0}, {}));
      columnChildren.push_back(&MakeRect(column.gameObject(), "Child", {0, 0}, {}));
    }
  }
  static Rect CanvasRect(const RectTransform& r) {
    // ScreenRect is in pixels and the canvas is drawn at scale 0.5, so doubling gives canvas
    // units: 500 pixels come back as 1000.
    const Rect px = r.ScreenRect();
    return {px.x * 2, px.y * 2, px.width * 2, px.height * 2};
  }
};

TEST_F(LayoutAxisTest, AColumnLaysOutAsTheRowTurnedAQuarter) {
  const TurnCase cases[] = {
      {"upper left",
       ChildAlignment::UpperLeft,
       ChildAlignment::UpperRight,
       {20, 0, 30, 0},
       false,
       false,
       false},
      {"middle centre",
       ChildAlignment::MiddleCenter,
       ChildAlignment::MiddleCenter,
       {0, 40, 0, 10},
       false,
       false,
       false},
      {"lower right",
       ChildAlignment::LowerRight,
       ChildAlignment::LowerLeft,
       {10, 10, 10, 10},
       false,
       false,
       false},
      {"controlled and expanded",
       ChildAlignment::UpperLeft,
       ChildAlignment::UpperRight,
       {10, 10, 10, 10},
       true,
       true,
       false},
      {"spread in slots",
       ChildAlignment::MiddleCenter,
       ChildAlignment::MiddleCenter,
       {10, 30, 0, 0},
       false,
       true,
       false},
      {"fitted",
       ChildAlignment::UpperLeft,
       ChildAlignment::UpperRight,
       {25, 25, 5, 0},
       false,
       false,
       true},
  };
  // Only the children's sizes are reset for each case, not those of the row and column, so
  // whatever a fitted case does to them would carry over to a case placed after it.
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case from the authored sizes: a controlled case sets them.
    const eng::Vec2 sizes[] = {{100, 60}, {200, 80}, {150, 40}};
    for (std::size_t i = 0; i < rowChildren.size(); ++i) {
      rowChildren[i]->setSizeDelta(sizes[i]);
      // Width and height swap: a child of 100 by 60 in the row is 60 by 100 in the column.
      columnChildren[i]->setSizeDelta({sizes[i].y, sizes[i].x});
    }
    rowGroup.childAlignment = c.rowAlignment;
    rowGroup.padding = c.rowPadding;
    rowGroup.spacing = 12;
    rowGroup.childControlWidth = rowGroup.childControlHeight = c.control;
    rowGroup.childForceExpandWidth = rowGroup.childForceExpandHeight = c.expand;
    rowGroup.fitWidth = c.fit;
    columnGroup.childAlignment = c.columnAlignment;
    columnGroup.padding = Turned(c.rowPadding);
    columnGroup.spacing = 12;
    columnGroup.childControlWidth = columnGroup.childControlHeight = c.control;
    columnGroup.childForceExpandWidth = columnGroup.childForceExpandHeight = c.expand;
    columnGroup.fitHeight = c.fit;
    canvas.LayoutNow();

    const Rect rowRect = CanvasRect(row);
    const Rect columnRect = CanvasRect(column);
    EXPECT_NEAR(columnRect.height, rowRect.width, 1e-3f);
    for (std::size_t i = 0; i < rowChildren.size(); ++i) {
      const Rect r = CanvasRect(*rowChildren[i]);
      const Rect k = CanvasRect(*columnChildren[i]);
      // Distance from the column's top against distance from the row's left: a child 20 units in
      // from the left must have its twin 20 units below the top.
      EXPECT_NEAR(columnRect.y + columnRect.height - (k.y + k.height), r.x - rowRect.x, 1e-3f);
      EXPECT_NEAR(k.x - columnRect.x, r.y - rowRect.y, 1e-3f);
      EXPECT_NEAR(k.height, r.width, 1e-3f);
      EXPECT_NEAR(k.width, r.height, 1e-3f);
    }
  }
}

// The column the scenes use keeps to the top whatever the alignment says, and aligns across.
TEST_F(LayoutAxisTest, TheVerticalGroupHangsFromTheTop) {
  RectTransform& list = MakeRect(canvas.gameObject(), "List", {0, 0}, {400, 1000});
  auto& group = list.gameObject().AddComponent<eng::VerticalLayoutGroup>();
  RectTransform& entry = MakeRect(list.gameObject(), "Entry", {0, 0}, {100, 50});
  group.childAlignment = ChildAlignment::LowerRight;
  group.padding = {0, 10, 20, 0};
  canvas.LayoutNow();
  const Rect listRect = CanvasRect(list);
  const Rect entryRect = CanvasRect(entry);
  // Measured from the list's lower left corner, the entry's top edge is at 1000 - 20 = 980 and its
  // right edge at 400 - 10 = 390. LowerRight thus decides the side but not the height.
  EXPECT_NEAR(entryRect.y + entryRect.height, listRect.y + listRect.height - 20, 1e-3f);
  EXPECT_NEAR(entryRect.x + entryRect.width, listRect.x + listRect.width - 10, 1e-3f);
}

}  // namespace
