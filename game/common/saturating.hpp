#pragma once
// Counters read back from the store may hold anything a damaged save holds, the largest int
// included; counting on from there must not overflow.

#include <limits>

namespace game {

// value + 1, or value when it is already the largest int.
constexpr int Incremented(int value) {
  return value < std::numeric_limits<int>::max() ? value + 1 : value;
}

}  // namespace game
