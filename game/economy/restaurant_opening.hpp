#pragma once
// The restaurant's opening bar takes every rise of the coin balance. The bar itself belongs to
// the restaurant; the bank only needs to reach the single one, when a scene has it.

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"

namespace game {

class RestaurantOpeningProgress {
 public:
  virtual ~RestaurantOpeningProgress() = default;
  virtual void OpenRestaurantProgress(const eng::BigAmount& rise) = 0;
};

// The single opening bar of the current world, or null when the scene has none.
RestaurantOpeningProgress* CurrentRestaurantOpening();
// Called by the bar when it is created; a second bar does not replace the first while it lives.
bool RegisterRestaurantOpening(eng::Component& bar, RestaurantOpeningProgress& progress);

}  // namespace game
