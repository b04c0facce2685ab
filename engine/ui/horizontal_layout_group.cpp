/*
 * Arranges the active children in a single row. Arrange measures them, optionally fits its own
 * width to the row, settles the final sizes and then places each child from left to right. The
 * layout pass reaches it through OnCanvasLayout, while LayoutNow asks the rectangle to force a
 * layout. items_ is working data for one pass and is emptied at the end.
 */
#include "engine/ui/horizontal_layout_group.hpp"

#include <algorithm>

#include "engine/core/field_text.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

std::string_view EnumName(ChildAlignment alignment) {
  switch (alignment) {
    case ChildAlignment::UpperLeft:
      return "UpperLeft";
    case ChildAlignment::UpperCenter:
      return "UpperCenter";
    case ChildAlignment::UpperRight:
      return "UpperRight";
    case ChildAlignment::MiddleLeft:
      return "MiddleLeft";
    case ChildAlignment::MiddleCenter:
      return "MiddleCenter";
    case ChildAlignment::MiddleRight:
      return "MiddleRight";
    case ChildAlignment::LowerLeft:
      return "LowerLeft";
    case ChildAlignment::LowerCenter:
      return "LowerCenter";
    case ChildAlignment::LowerRight:
      return "LowerRight";
  }
  return "UpperLeft";
}

std::string RectOffset::ToString() const {
  return "(" + FloatText(left) + ", " + FloatText(right) + ", " + FloatText(top) + ", " +
         FloatText(bottom) + ")";
}

namespace {
// 0 left, 0.5 centre, 1 right; and 1 upper, 0.5 middle, 0 lower.
Vec2 AlignmentFractions(ChildAlignment alignment) {
  // Relies on the enumeration listing three alignments per row, top row first. LowerCenter is 7: 7
  // % 3 = 1 gives 0.5 across, and 7 / 3 = 2 gives 0 up.
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) / 2.0f, 1.0f - static_cast<float>(index / 3) / 2.0f};
}
}  // namespace

void HorizontalLayoutGroup::OnCanvasLayout(const UiLayoutState&) {
  Arrange();
}

void HorizontalLayoutGroup::LayoutNow() {
  rectTransform().ForceLayout();
}

void HorizontalLayoutGroup::Arrange() {
  RectTransform& own = rectTransform();
  const GameObject& object = gameObject();
  std::vector<Item>& items = items_;
  items.clear();
  Rect ownRect = own.rect();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (!object.child(i).activeSelf()) continue;
    if (RectTransform* rect = own.ChildRect(i)) {
      // Sizes are taken before the group's own width is fitted, so the row is summed from the
      // rectangles as they stand now.
      const Rect current = rect->RectIn(ownRect);
      items.push_back({rect, current.width, current.height});
    }
  }
  // With no children to place, the group's own width is left as it was, even with fitWidth.
  if (items.empty()) return;

  const float count = static_cast<float>(items.size());
  const float gaps = spacing * (count - 1);
  if (fitWidth) {
    float row = gaps + padding.left + padding.right;
    for (const Item& item : items) row += item.width;
    if (row != ownRect.width) {
      const Vec2 parentSize{own.ParentRect().width, own.ParentRect().height};
      // The size delta is what the anchors do not already span. A row of 500 in a parent 400 wide
      // with anchors 0 to 1 needs a delta of 100.
      const Vec2 size{row - parentSize.x * (own.anchorMax().x - own.anchorMin().x),
                      own.sizeDelta().y};
      own.SetDriven(own.anchorMin(), own.anchorMax(), own.anchoredPosition(), size);
      // Read again because the inner width below must follow the fitted rectangle.
      ownRect = own.rect();
    }
  }

  const float innerWidth = ownRect.width - padding.left - padding.right;
  const float innerHeight = ownRect.height - padding.top - padding.bottom;
  if (childControlWidth && childForceExpandWidth) {
    // With an inner width of 320, three children and a spacing of 10, each gets (320 - 20) / 3 =
    // 100.
    const float share = std::max(0.0f, (innerWidth - gaps) / count);
    for (Item& item : items) item.width = share;
  }
  if (childControlHeight && childForceExpandHeight) {
    for (Item& item : items) item.height = std::max(0.0f, innerHeight);
  }
  float row = gaps;
  for (const Item& item : items) row += item.width;
  // Spare width widens each child's slot when expanding without controlling the widths.
  const float spare = innerWidth - row;
  // Two children of 100 with a spacing of 20 in 400 leave 180 spare, so each slot grows by 90. A
  // row that is too wide gets no extra.
  const float slotExtra = childForceExpandWidth && spare > 0 ? spare / count : 0.0f;
  const float slotsRow = row + slotExtra * count;

  const Vec2 align = AlignmentFractions(childAlignment);
  const float top = ownRect.y + ownRect.height - padding.top;
  const float bottom = ownRect.y + padding.bottom;
  const Vec2 anchor{ownRect.x, ownRect.y + ownRect.height};  // the children hang from top left
  // When the row overflows, the difference is negative, so a centred row sticks out equally on
  // both sides.
  float x = ownRect.x + padding.left + (innerWidth - slotsRow) * align.x;
  for (const Item& item : items) {
    const float slot = item.width + slotExtra;
    const float left = x + (slot - item.width) * align.x;
    const float lower = Lerp(bottom, top - item.height, align.y);
    const Vec2 pivot = item.rect->pivot();
    // Positions are the pivot's offset from the top left corner, with y pointing up. A 50 x 40
    // child with a centred pivot at the upper left, without padding, lands at (25, -20).
    const Vec2 position{left + pivot.x * item.width - anchor.x,
                        lower + pivot.y * item.height - anchor.y};
    item.rect->SetDriven({0, 1}, {0, 1}, position, {item.width, item.height});
    x += slot + spacing;
  }
  items.clear();
}

}  // namespace eng
