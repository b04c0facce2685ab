/*
 * Queues pointer events and applies them once a frame, stopping after the first one that changes
 * whether the pointer is held.
 */
#include "engine/input/input.hpp"

#include "engine/core/world.hpp"

namespace eng {

Input::Input(World& world) {
  world.AddFrameHook(FramePhase::Input, [this] { ApplyQueued(); });
}

void Input::QueuePointerDown(Vec2 screenPoint) {
  queue_.push_back({Kind::Down, screenPoint});
}

void Input::QueuePointerMove(Vec2 screenPoint) {
  queue_.push_back({Kind::Move, screenPoint});
}

void Input::QueuePointerUp(Vec2 screenPoint) {
  queue_.push_back({Kind::Up, screenPoint});
}

void Input::ApplyQueued() {
  // Both flags last a single frame, so they are cleared even when the queue is empty.
  wentDown_ = false;
  wentUp_ = false;
  scroll_ = pendingScroll_;
  pendingScroll_ = {};
  // With Move, Down, Move, Up queued, one frame stops at Down and the next applies the second Move
  // and the Up.
  while (!queue_.empty()) {
    const Event event = queue_.front();
    queue_.pop_front();
    position_ = event.position;
    // A press while held or a release while up changes nothing but the position.
    if (event.kind == Kind::Down && !held_) {
      held_ = true;
      wentDown_ = true;
      return;
    }
    if (event.kind == Kind::Up && held_) {
      held_ = false;
      wentUp_ = true;
      return;
    }
  }
}

}  // namespace eng
