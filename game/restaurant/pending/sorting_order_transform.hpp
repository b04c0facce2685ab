#pragma once
// TEMPORARY stand-in for the shop's layering rule (see README.txt in this folder).

#include "engine/core/math.hpp"

namespace game {

class SortingOrderTransform {
 public:
  // Minus the integer part (towards zero) of ten times the point's world y.
  static int GetSortingOrder(eng::Vec3 point);
};

}  // namespace game
