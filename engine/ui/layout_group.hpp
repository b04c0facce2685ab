#pragma once
// Places the active children of its object one after another along its axis in sibling order
// (a row left to right, a column from the top down), inside its rectangle less the padding,
// `spacing` apart and aligned by `childAlignment`. It can give the children the full inner size
// across the axis or an equal share of the length along it, spread them out along it, and make
// its own rectangle as long as the children (for the content of a scroll view). The children
// are arranged again when one is added, shown, hidden, moved or resized; settings changed
// afterwards show at the next such change or at LayoutNow(). HorizontalLayoutGroup and
// VerticalLayoutGroup are its row and its column.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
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

enum class LayoutAxis { Horizontal, Vertical };

class LayoutGroup : public UiBehaviour {
 public:
  RectOffset padding;
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  bool childControlWidth = false;       // set the children's widths
  bool childControlHeight = false;      // set the children's heights
  bool childForceExpandWidth = false;   // a controlled width shares out or fills the inner width
  bool childForceExpandHeight = false;  // a controlled height shares out or fills the inner height

  LayoutAxis axis() const { return axis_; }
  unsigned uiRoles() const override { return kUiLayout | kUiArranges; }
  void OnCanvasLayout(const UiLayoutState& state) override;
  // Arranges the children now rather than at the next layout pass.
  void LayoutNow();

 protected:
  // `alignsAlongAxis` false: the children start at the axis's start whatever the alignment says
  // (a column that always hangs from the top).
  LayoutGroup(LayoutAxis axis, bool alignsAlongAxis);
  // Own length along the axis follows the children.
  virtual bool FitsLength() const { return false; }

 private:
  struct Item {
    RectTransform* rect;
    float length;  // along the axis
    float depth;   // across it
  };

  void Arrange();

  LayoutAxis axis_;
  bool alignsAlongAxis_;
  std::vector<Item> items_;  // reused from pass to pass
};

}  // namespace eng
