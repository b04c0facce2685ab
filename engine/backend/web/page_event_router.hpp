#pragma once
// Turns the page's events into the game's, as the desktop does: the first finger down is the
// pointer until it lifts (other fingers only count as touches), the mouse is the pointer when
// no finger is down, the wheel scrolls, and a hidden page pauses the game (once) and lifts a
// held pointer so that no hold outlives the pause.

#include <set>

#include "engine/core/math.hpp"

namespace eng {
class World;
}

namespace eng::web {

struct PageEvent {
  enum class Kind {
    MouseDown = 1,
    MouseMove,
    MouseUp,
    FingerDown,
    FingerMove,
    FingerUp,
    Wheel,   // at: notches, x to the right, y away from the player
    Resize,  // the page or the screen turned or changed size
  };
  Kind kind = Kind::MouseMove;
  int id = 0;  // the finger's
  Vec2 at;     // device pixels from the canvas's lower left
};

class PageEventRouter {
 public:
  // True when the event asks the canvas to be sized again.
  bool Handle(const PageEvent& event, World& world);
  // The page was hidden or shown again; pauses or resumes the game when that changes.
  void SetHidden(bool hidden, World& world);
  bool paused() const { return paused_; }

 private:
  void ReleasePointer(World& world);

  bool paused_ = false;
  bool mouseDown_ = false;
  std::set<int> fingers_;
  int primaryFinger_ = 0;
  bool primaryFingerDown_ = false;
};

}  // namespace eng::web
