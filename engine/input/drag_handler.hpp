#pragma once
// A component that can be dragged by the pointer implements this next to Component. The event
// system sends a drag to the nearest such component above the pressed element once the
// pointer has moved past a small threshold; a press on another element below it is then
// cancelled (it gets its release but no click).

#include "engine/core/math.hpp"

namespace eng {

struct PointerDrag {
  Vec2 pressPosition;  // screen pixels where the press began
  Vec2 position;       // screen pixels now
  Vec2 delta;          // screen pixels moved since the last drag call
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // Whether it takes a drag now (a display-only slider does not).
  virtual bool WantsDrag() const { return true; }
  virtual void OnBeginDrag(const PointerDrag&) {}
  virtual void OnDrag(const PointerDrag&) {}
  virtual void OnEndDrag(const PointerDrag&) {}
};

}  // namespace eng
