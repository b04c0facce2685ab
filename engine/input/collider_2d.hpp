#pragma once
// Base of the 2D colliders: a shape on an object, in its local units, that point tests and the
// pointer hit. Inactive objects and disabled colliders are never hit.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Collider2D : public Component {
 public:
  Vec2 offset{};  // the shape's centre in the object's local units

  // Whether the world point lies inside the shape (scaled and turned with the object).
  virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
  // The world rectangle around the shape.
  virtual Rect WorldBounds() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
