#pragma once
// A layout group's row: the active children left to right (see LayoutGroup), and its own width
// may follow the row.

#include "engine/ui/layout_group.hpp"

namespace eng {

class HorizontalLayoutGroup : public LayoutGroup {
  LK_COMPONENT(HorizontalLayoutGroup)
  LK_FIELDS(padding, spacing, childAlignment, childControlWidth, childControlHeight,
            childForceExpandWidth, childForceExpandHeight, fitWidth)
 public:
  HorizontalLayoutGroup() : LayoutGroup(LayoutAxis::Horizontal, true) {}

  bool fitWidth = false;  // own width follows the row

 protected:
  bool FitsLength() const override { return fitWidth; }
};

}  // namespace eng
