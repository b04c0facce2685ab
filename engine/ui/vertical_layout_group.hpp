#pragma once
// A layout group's column: the active children stacked from the top down (see LayoutGroup),
// each keeping its own size and set left, centre or right by `childAlignment` (its vertical part
// is not used: the stack hangs from the top), so a list whose entries change size or come and go
// closes up by itself.

#include "engine/ui/layout_group.hpp"

namespace eng {

class VerticalLayoutGroup : public LayoutGroup {
  LK_COMPONENT(VerticalLayoutGroup)
  LK_FIELDS(padding, spacing, childAlignment)
 public:
  VerticalLayoutGroup() : LayoutGroup(LayoutAxis::Vertical, false) {
    childAlignment = ChildAlignment::UpperCenter;
  }
};

}  // namespace eng
