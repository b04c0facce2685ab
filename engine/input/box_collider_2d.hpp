#pragma once
// A rectangle of `size` around `offset`, in the object's local units.

#include "engine/input/collider_2d.hpp"

namespace eng {

class BoxCollider2D : public Collider2D {
  LK_COMPONENT(BoxCollider2D)
  LK_FIELDS(offset, size)
 public:
  Vec2 size{1, 1};

  bool OverlapPoint(Vec2 worldPoint) const override;
  Rect WorldBounds() const override;
};

}  // namespace eng
