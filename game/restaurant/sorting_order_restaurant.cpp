/*
 * Computes the sprite's layer from its position in Start alone, so this component ignores later
 * moves.
 */
#include "game/restaurant/sorting_order_restaurant.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "game/shop/sorting_order_transform.hpp"

namespace game {

void SortingOrderRestaurant::Start() {
  spriteRenderer->setSortingOrder(SortingOrderTransform::GetSortingOrder(transform().position()));
}

}  // namespace game
