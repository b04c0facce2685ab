/*
 * Sizes and places the active child rectangles of a layout group in a single pass. A canvas layout
 * hook leads straight into Arrange, which measures the children into a reused list, optionally
 * fits the group's own length to them, overrides lengths and depths where control and expansion
 * are both on, then walks a cursor along the axis. Row and column share the same arithmetic, with
 * length meaning the size along the axis and depth the size across it. Results go out through
 * SetDriven, which records numbers and marks changed rectangles without laying them out.
 */
#include "engine/ui/layout_group.hpp"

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
  // Reached only by a value outside the enumerators.
  return "UpperLeft";
}

std::string RectOffset::ToString() const {
  return "(" + FloatText(left) + ", " + FloatText(right) + ", " + FloatText(top) + ", " +
         FloatText(bottom) + ")";
}

namespace {
// 0 left, 0.5 centre, 1 right; and 1 upper, 0.5 middle, 0 lower.
Vec2 AlignmentFractions(ChildAlignment alignment) {
  // Relies on the enumerators' order, three per row from the top: MiddleRight is 5, so 5 % 3 = 2
  // gives x = 1 and 5 / 3 = 1 gives y = 0.5.
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) / 2.0f, 1.0f - static_cast<float>(index / 3) / 2.0f};
}
}  // namespace

LayoutGroup::LayoutGroup(LayoutAxis axis, bool alignsAlongAxis)
    : axis_(axis), alignsAlongAxis_(alignsAlongAxis) {}

void LayoutGroup::OnCanvasLayout(const UiLayoutState&) {
  Arrange();
}

void LayoutGroup::LayoutNow() {
  // Lays out everything below the group as well, which calling Arrange alone would not do.
  rectTransform().ForceLayout();
}

void LayoutGroup::Arrange() {
  RectTransform& own = rectTransform();
  const GameObject& object = gameObject();
  const bool row = axis_ == LayoutAxis::Horizontal;
  std::vector<Item>& items = items_;
  items.clear();
  Rect ownRect = own.rect();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (!object.child(i).activeSelf()) continue;
    if (RectTransform* rect = own.ChildRect(i)) {
      const Rect current = rect->RectIn(ownRect);
      items.push_back(
          {rect, row ? current.width : current.height, row ? current.height : current.width});
    }
  }
  // Also keeps the divisions by `count` below from dividing by zero; an empty group keeps its
  // present length.
  if (items.empty()) return;

  const float count = static_cast<float>(items.size());
  const float gaps = spacing * (count - 1);
  if (FitsLength()) {
    float length = row ? gaps + padding.left + padding.right : gaps + padding.top + padding.bottom;
    for (const Item& item : items) length += item.length;
    if (length != (row ? ownRect.width : ownRect.height)) {
      const Rect parent = own.ParentRect();
      const Vec2 stretch = own.anchorMax() - own.anchorMin();
      // The size delta is what remains after the anchors' stretch: length 600 with anchors 0 to 1
      // in a parent 400 wide gives 200.
      const Vec2 size = row ? Vec2{length - parent.width * stretch.x, own.sizeDelta().y}
                            : Vec2{own.sizeDelta().x, length - parent.height * stretch.y};
      own.SetDriven(own.anchorMin(), own.anchorMax(), own.anchoredPosition(), size);
      // Read again because the padding edges and inner size below must come from the new length.
      ownRect = own.rect();
    }
  }

  const float innerWidth = ownRect.width - padding.left - padding.right;
  const float innerHeight = ownRect.height - padding.top - padding.bottom;
  const float innerLength = row ? innerWidth : innerHeight;
  const bool expandLength = row ? childForceExpandWidth : childForceExpandHeight;
  if ((row ? childControlWidth : childControlHeight) && expandLength) {
    // With an inner length of 320, three children and gaps of 20, each gets 100; gaps wider than
    // the inner length give 0, not a negative size.
    const float share = std::max(0.0f, (innerLength - gaps) / count);
    for (Item& item : items) item.length = share;
  }
  if ((row ? childControlHeight : childControlWidth) &&
      (row ? childForceExpandHeight : childForceExpandWidth)) {
    const float depth = std::max(0.0f, row ? innerHeight : innerWidth);
    for (Item& item : items) item.depth = depth;
  }
  float line = gaps;
  for (const Item& item : items) line += item.length;
  // Spare length widens each child's slot when expanding without controlling the lengths.
  const float spare = innerLength - line;
  // Children that overflow are not shrunk; the extra is then 0.
  const float slotExtra = expandLength && spare > 0 ? spare / count : 0.0f;
  const float slotsLine = line + slotExtra * count;

  const Vec2 align = AlignmentFractions(childAlignment);
  // Along the axis from its start (the left or the top); across it from the bottom or the left.
  const float alongFraction = !alignsAlongAxis_ ? 0.0f : row ? align.x : 1.0f - align.y;
  const float acrossFraction = row ? align.y : align.x;
  const float direction = row ? 1.0f : -1.0f;  // a column runs down
  const float acrossLow = row ? ownRect.y + padding.bottom : ownRect.x + padding.left;
  const float acrossHigh =
      row ? ownRect.y + ownRect.height - padding.top : ownRect.x + ownRect.width - padding.right;
  const Vec2 anchor{ownRect.x, ownRect.y + ownRect.height};  // the children hang from top left
  float cursor = row ? ownRect.x + padding.left : ownRect.y + ownRect.height - padding.top;
  cursor += direction * ((innerLength - slotsLine) * alongFraction);
  for (const Item& item : items) {
    const float slot = item.length + slotExtra;
    const float lead = cursor + direction * ((slot - item.length) * alongFraction);
    // In a column `lead` is the child's top edge, so its low edge lies one length beneath.
    const float alongLow = row ? lead : lead - item.length;
    const float across = Lerp(acrossLow, acrossHigh - item.depth, acrossFraction);
    const Vec2 size = row ? Vec2{item.length, item.depth} : Vec2{item.depth, item.length};
    const Vec2 low = row ? Vec2{alongLow, across} : Vec2{across, alongLow};
    const Vec2 pivot = item.rect->pivot();
    // Both anchors sit at the top left corner, so the size delta is the full size and the position
    // is the pivot's offset from that corner.
    const Vec2 position{low.x + pivot.x * size.x - anchor.x, low.y + pivot.y * size.y - anchor.y};
    item.rect->SetDriven({0, 1}, {0, 1}, position, size);
    cursor += direction * (slot + spacing);
  }
  // Drops the child pointers but keeps the capacity for the next pass.
  items.clear();
}

}  // namespace eng
