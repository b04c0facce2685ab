#pragma once
// The shuffle of the task layouts: each position in turn swaps with a position drawn uniformly
// from all of them.

#include <utility>
#include <vector>

#include "engine/data/random.hpp"

namespace game {

template <class T>
void ShuffleInPlace(std::vector<T>& items, eng::Random& random) {
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) {
    const int j = random.Range(0, count);
    std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
  }
}

}  // namespace game
