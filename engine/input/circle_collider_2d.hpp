#pragma once
// A circle of `radius` around `offset`, in the object's local units. It stays a circle when the
// object is scaled unevenly: its radius follows the larger of the two scales.

#include "engine/input/collider_2d.hpp"

namespace eng {

class CircleCollider2D : public Collider2D {
  LK_COMPONENT(CircleCollider2D)
  LK_FIELDS(offset, radius)
 public:
  float radius = 0.5f;

  bool OverlapPoint(Vec2 worldPoint) const override;
  Rect WorldBounds() const override;

 private:
  Vec2 WorldCentre() const;
  float WorldRadius() const;
};

}  // namespace eng
