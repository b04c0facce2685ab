/*
 * Reduces mouse and finger events to one pointer plus a touch count, queued on the world's Input
 * service. Handle tracks who holds the pointer through mouseDown_, primaryFingerDown_ and
 * primaryFinger_; SetHidden uses the same state to end a hold before the pause is announced.
 */
#include "engine/backend/web/page_event_router.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace eng::web {

void PageEventRouter::SetHidden(bool hidden, World& world) {
  // Repeated notices of the same state stop here, so the world hears of each change once.
  if (hidden == paused_) return;
  paused_ = hidden;
  if (paused_) ReleasePointer(world);
  world.SendApplicationPause(paused_);
}

void PageEventRouter::ReleasePointer(World& world) {
  if (!mouseDown_ && !primaryFingerDown_ && fingers_.empty()) return;
  Input& input = world.Service<Input>();
  // There is no event to take a position from, so the release happens where the pointer last was.
  if (mouseDown_ || primaryFingerDown_) input.QueuePointerUp(input.mousePosition());
  input.SetTouchCount(0);
  mouseDown_ = false;
  primaryFingerDown_ = false;
  fingers_.clear();
}

bool PageEventRouter::Handle(const PageEvent& e, World& world) {
  using Kind = PageEvent::Kind;
  // Answered before the pause check, so a hidden page still gets its new size.
  if (e.kind == Kind::Resize) return true;
  if (paused_) return false;
  Input& input = world.Service<Input>();
  switch (e.kind) {
    case Kind::MouseDown:
      if (primaryFingerDown_ || mouseDown_) break;
      mouseDown_ = true;
      input.QueuePointerDown(e.at);
      input.SetTouchCount(1);
      break;
    case Kind::MouseMove:
      if (!primaryFingerDown_) input.QueuePointerMove(e.at);
      break;
    case Kind::MouseUp:
      if (!mouseDown_) break;
      mouseDown_ = false;
      input.QueuePointerUp(e.at);
      input.SetTouchCount(0);
      break;
    case Kind::FingerDown:
      fingers_.insert(e.id);
      input.SetTouchCount(static_cast<int>(fingers_.size()));
      // When the primary finger lifts, fingers still down do not take over; the next finger to go
      // down does.
      if (!primaryFingerDown_ && !mouseDown_) {
        primaryFingerDown_ = true;
        primaryFinger_ = e.id;
        input.QueuePointerDown(e.at);
      }
      break;
    case Kind::FingerMove:
      if (primaryFingerDown_ && e.id == primaryFinger_) input.QueuePointerMove(e.at);
      break;
    case Kind::FingerUp:
      // A finger the game never saw go down (it went down while paused) lifts nothing.
      if (fingers_.erase(e.id) == 0) break;
      input.SetTouchCount(static_cast<int>(fingers_.size()));
      if (primaryFingerDown_ && e.id == primaryFinger_) {
        primaryFingerDown_ = false;
        input.QueuePointerUp(e.at);
      }
      break;
    case Kind::Wheel:
      input.QueueScroll(e.at);
      break;
    case Kind::Resize:
      break;
  }
  return false;
}

}  // namespace eng::web
