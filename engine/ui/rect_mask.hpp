#pragma once
// Clips everything below its object (drawing and hits) to its object's rectangle, as the
// viewport of a scroll view needs.

#include "engine/ui/ui_behaviour.hpp"

namespace eng {

class RectMask : public UiBehaviour {
  LK_COMPONENT(RectMask)
 public:
  unsigned uiRoles() const override { return kUiMask; }
};

}  // namespace eng
