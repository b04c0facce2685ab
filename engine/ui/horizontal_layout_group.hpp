#pragma once
// Places the active children of its object left to right in sibling order, inside its
// rectangle less the padding, `spacing` apart and aligned by `childAlignment`. It can give the
// children the full inner height or an equal share of the width, spread them out, and make its
// own rectangle as wide as the row (for the content of a scroll view). The row is arranged
// again when a child is added, shown, hidden, moved or resized; settings changed afterwards
// show at the next such change or at LayoutNow().

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_behaviour.hpp"

namespace eng {

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

std::string_view EnumName(ChildAlignment alignment);

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  std::string ToString() const;
};

class HorizontalLayoutGroup : public UiBehaviour {
  LK_COMPONENT(HorizontalLayoutGroup)
  LK_FIELDS(padding, spacing, childAlignment, childControlWidth, childControlHeight,
            childForceExpandWidth, childForceExpandHeight, fitWidth)
 public:
  RectOffset padding;
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  bool childControlWidth = false;       // set the children's widths
  bool childControlHeight = false;      // set the children's heights
  bool childForceExpandWidth = false;   // share out the spare width
  bool childForceExpandHeight = false;  // a controlled height fills the inner height
  bool fitWidth = false;                // own width follows the row

  unsigned uiRoles() const override { return kUiLayout | kUiArranges; }
  void OnCanvasLayout(const UiLayoutState& state) override;
  // Arranges the children now rather than at the next layout pass.
  void LayoutNow();

 private:
  struct Item {
    RectTransform* rect;
    float width;
    float height;
  };

  void Arrange();

  std::vector<Item> items_;  // reused from pass to pass
};

}  // namespace eng
