#pragma once
// Pointer input for the runner: finds a target's screen point, checks that nothing covers it,
// and feeds presses, moves and releases through the engine's input as a finger would.

#include <functional>
#include <string>

#include "engine/core/math.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace app {

struct ResolvedTarget;

class PointerDriver {
 public:
  using StepFrames = std::function<void(long long frames)>;

  // The point a player would touch: a UI element's rectangle centre or a collider's centre.
  // Throws ScriptFailure(2) when the target is off the screen or covered by another element.
  eng::Vec2 TouchPoint(eng::World& world, eng::GameObject& target) const;

  // Whether a finger could touch the target now; `point` is then where.
  bool CanTouch(eng::World& world, eng::GameObject& target, eng::Vec2& point) const {
    return Blocker(world, target, point).empty();
  }

  void Down(eng::World& world, eng::Vec2 point, const StepFrames& step);
  void Up(eng::World& world, const StepFrames& step);
  void MoveTo(eng::World& world, eng::Vec2 point, int frames, const StepFrames& step);
  // Moves the world camera, within its bounds, so that a world target (or an element on the
  // interface layer that follows the world) is on the screen clear of the bars and panels over
  // it. Runs a frame after each move; true when the last move still needs its frame.
  bool ShowOnScreen(eng::World& world, eng::GameObject& target, const StepFrames& step) const;
  bool isDown() const { return down_; }
  eng::Vec2 position() const { return position_; }

 private:
  std::string Blocker(eng::World& world, eng::GameObject& target, eng::Vec2& point) const;

  bool down_ = false;
  eng::Vec2 position_{};
};

}  // namespace app
