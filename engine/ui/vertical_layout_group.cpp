/*
 * Measures the active children, then drives the anchors, position and size of each from the top
 * down. This runs as a layout hook, after the group's own rectangle has been placed.
 */
#include "engine/ui/vertical_layout_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void VerticalLayoutGroup::OnCanvasLayout(const UiLayoutState&) {
  Arrange();
}

void VerticalLayoutGroup::LayoutNow() {
  rectTransform().ForceLayout();
}

void VerticalLayoutGroup::Arrange() {
  RectTransform& own = rectTransform();
  const GameObject& object = gameObject();
  items_.clear();
  const Rect ownRect = own.rect();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (!object.child(i).activeSelf()) continue;
    if (RectTransform* rect = own.ChildRect(i)) {
      // Sizes are all read before the first SetDriven, so placing one child cannot affect the
      // measure of another.
      const Rect current = rect->RectIn(ownRect);
      items_.push_back({rect, current.width, current.height});
    }
  }
  // 0 left, 0.5 centre, 1 right.
  const float alignX = static_cast<float>(static_cast<int>(childAlignment) % 3) / 2.0f;
  const float innerWidth = ownRect.width - padding.left - padding.right;
  const Vec2 anchor{ownRect.x, ownRect.y + ownRect.height};  // the children hang from top left
  float top = ownRect.y + ownRect.height - padding.top;
  for (const Item& item : items_) {
    // With width 200, padding 10 on both sides and an item 100 wide, the centre gives 10 + (180 -
    // 100) * 0.5 = 50 from the left edge.
    const float left = ownRect.x + padding.left + (innerWidth - item.width) * alignX;
    const float lower = top - item.height;
    const Vec2 pivot = item.rect->pivot();
    // The pivot's offset from the top left corner, so y usually comes out negative: with height
    // 100, top padding 10, an item 30 high and pivot 0.5, it is 60 + 15 - 100 = -25.
    const Vec2 position{left + pivot.x * item.width - anchor.x,
                        lower + pivot.y * item.height - anchor.y};
    item.rect->SetDriven({0, 1}, {0, 1}, position, {item.width, item.height});
    top = lower - spacing;
  }
  items_.clear();
}

}  // namespace eng
