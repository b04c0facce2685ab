#pragma once
// The layering rule of the moving figures and the restaurant's fixed sprites: the lower a point
// stands on the screen, the later it is drawn, so figures in front cover those behind.

#include "engine/core/math.hpp"

namespace game {

class SortingOrderTransform {
 public:
  // Minus the integer part (towards zero) of ten times the point's world y: y 1.25 gives -12,
  // y -0.37 gives 3.
  static int GetSortingOrder(eng::Vec3 point);
};

}  // namespace game
