#pragma once
// Stacks the active children of its object from the top down in sibling order, inside its
// rectangle less the padding, `spacing` apart, each keeping its own size and set left, centre or
// right by `childAlignment` (its vertical part is not used: the stack hangs from the top). The
// stack is arranged again when a child is added, shown, hidden, moved or resized, so a list whose
// entries change size or come and go closes up by itself.

#include <vector>

#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace eng {

class VerticalLayoutGroup : public UiBehaviour {
  LK_COMPONENT(VerticalLayoutGroup)
  LK_FIELDS(padding, spacing, childAlignment)
 public:
  RectOffset padding;
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::UpperCenter;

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
