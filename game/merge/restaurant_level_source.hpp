#pragma once
// The restaurant as the merge board sees it: how high its level goes. The restaurant's level
// manager, which sits above the board, is one; the board's box and level bar refer to it.

#include "engine/core/component.hpp"

namespace game {

class RestaurantLevelSource : public eng::Component {
 public:
  virtual int MaxLevelRestaurant() const = 0;
};

}  // namespace game
