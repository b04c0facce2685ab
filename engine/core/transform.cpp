#include "engine/core/transform.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"

namespace eng {

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  Affine r;
  if (det == 0) {
    // A zero scale collapses everything onto the origin; map back there rather than to infinity.
    r.a = r.b = r.c = r.d = 0;
    r.tx = r.ty = 0;
    r.tz = -tz;
    return r;
  }
  const float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

Affine Affine::TurnedTrs(Vec3 position, float rotationZDegrees, Vec3 scale) {
  const float rad = rotationZDegrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y,
          position.x,   position.y,   position.z};
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Affine Transform::WorldMatrix() const {
  if (worldStale_) {
    const Transform* p = parent();
    world_ = p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldStale_ = false;
  }
  return world_;
}

void Transform::InvalidateTree() {
  worldStale_ = true;
  for (std::size_t i = 0; i < owner_.childCount(); ++i) owner_.child(i).transform().Invalidate();
}

Vec3 Transform::position() const {
  // The parent's matrix applied to the local position, which is the world matrix's offset.
  const Affine world = WorldMatrix();
  return {world.tx, world.ty, world.tz};
}

void Transform::setPosition(Vec3 world) {
  // Through the local setter: a position set again unchanged (a canvas fitted to the screen
  // every pass) leaves the matrices below it as they are.
  const Transform* p = parent();
  setLocalPosition(p ? p->WorldMatrix().Inverse().Apply(world) : world);
}

float Transform::rotationZ() const {
  const Transform* p = parent();
  return localEuler_.z + (p ? p->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale().Scaled(localScale_) : localScale_;
}

}  // namespace eng
