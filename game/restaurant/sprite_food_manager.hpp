#pragma once
// The pictures of the bought dishes, which visitors, waiters and the chef show.

#include <string>
#include <vector>

#include "game/restaurant/food_info.hpp"

namespace game {

class SpriteFoodManager {
 public:
  SpriteFoodManager() = delete;

  // The `_spriteFood` of every dish of `foodInfoArray`, in its order, whose key holds 1 (an
  // absent key counts as 0) and whose picture is set. Reads the current world's store.
  static std::vector<std::string> GetActiveSprites(const std::vector<FoodInfoRef>& foodInfoArray);
};

}  // namespace game
