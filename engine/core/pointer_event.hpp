#pragma once
// What a pointer handler learns about the press, release or click it receives.

#include "engine/core/math.hpp"

namespace eng {

struct PointerEvent {
  Vec2 screenPosition;  // pixels, origin bottom-left
  Vec2 canvasPosition;  // canvas reference units, origin bottom-left
  Vec3 worldPosition;   // through the main camera
  int pointerId = 0;
  bool used = false;  // a handler may mark it used so that nothing below reacts
};

}  // namespace eng
