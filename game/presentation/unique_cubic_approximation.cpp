#include "game/presentation/unique_cubic_approximation.hpp"

#include <cmath>

namespace game {

float UniqueCubicApproximation::Evaluate(float x) const {
  return d + (x * c + (x * (x * (x * a)) + x * (x * b)));
}

void UniqueCubicApproximation::Start() {
  for (const float x : xSequence) {
    // Halves go to the even neighbour: the default rounding of the floating-point unit.
    int y = static_cast<int>(std::nearbyint(Evaluate(x)));
    while (uniqueYValues_.contains(y)) ++y;
    uniqueYValues_.insert(y);
  }
}

}  // namespace game
