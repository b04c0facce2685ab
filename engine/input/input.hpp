#pragma once
// The primary pointer as the game reads it (went down this frame, is held, went up this frame,
// where it is) and the number of touches. Backends and the automation runner feed it events;
// they take effect in the frame's input phase, at most one press or release per frame, so a
// press and a release queued between two frames are seen in two successive frames and a fast
// click is never lost. Moves queued before a transition take effect with it. The mouse wheel's
// turns queued between two frames are read, summed, in the next one.

#include <cstddef>
#include <deque>

#include "engine/core/math.hpp"

namespace eng {

class World;

class Input {
 public:
  explicit Input(World& world);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // --- read side; only button 0, the primary pointer, exists ---
  bool GetMouseButtonDown(int button) const { return button == 0 && wentDown_; }
  bool GetMouseButton(int button) const { return button == 0 && held_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && wentUp_; }
  // Pixels from the lower left of the screen, y up.
  Vec2 mousePosition() const { return position_; }
  int touchCount() const { return touchCount_; }
  // Wheel turns in this frame, in notches: y > 0 away from the player (up), x > 0 to the right.
  Vec2 mouseScrollDelta() const { return scroll_; }

  // --- feed side ---
  void QueuePointerDown(Vec2 screenPoint);
  void QueuePointerMove(Vec2 screenPoint);
  void QueuePointerUp(Vec2 screenPoint);
  void SetTouchCount(int count) { touchCount_ = count < 0 ? 0 : count; }
  void QueueScroll(Vec2 notches) { pendingScroll_ += notches; }
  // Events not yet applied (the runner waits for them before it checks a result).
  std::size_t queuedEventCount() const { return queue_.size(); }

 private:
  enum class Kind { Down, Move, Up };
  struct Event {
    Kind kind;
    Vec2 position;
  };

  // The frame's input phase: moves up to the next transition, then that transition.
  void ApplyQueued();

  std::deque<Event> queue_;
  Vec2 position_{};
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  int touchCount_ = 0;
  Vec2 scroll_{};
  Vec2 pendingScroll_{};
};

}  // namespace eng
