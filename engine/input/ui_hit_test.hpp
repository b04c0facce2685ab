#pragma once
// The user interface as pointer routing sees it. Input knows no canvas: the interface layer
// registers its hit test with the EventSystem (EventSystem::SetUiHitTest) and takes it back
// before it goes. Without one, every press goes to the world.

#include "engine/core/math.hpp"

namespace eng {

class GameObject;

class UiHitTest {
 public:
  virtual ~UiHitTest() = default;

  // Brings the layout up to date, so that a hit test finds what the next frame draws.
  virtual void Layout() = 0;
  // The topmost element at a screen point that blocks hits, or null.
  virtual GameObject* TopmostAt(Vec2 screenPoint) const = 0;
  // Screen pixels per interface unit, for the screen as it is now.
  virtual float UnitScale() const = 0;
};

}  // namespace eng
