/*
 * Turns a point's height into a whole-number drawing order.
 */
#include "game/shop/sorting_order_transform.hpp"

namespace game {

int SortingOrderTransform::GetSortingOrder(eng::Vec3 point) {
  // The cast drops the fraction, so heights strictly between -0.1 and 0.1 share order 0.
  return -static_cast<int>(point.y * 10);
}

}  // namespace game
