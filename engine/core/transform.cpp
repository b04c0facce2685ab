#include "engine/core/transform.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"

namespace eng {

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.tz = o.tz + tz;
  return r;
}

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

Affine Affine::Trs(Vec3 position, float rotationZDegrees, Vec3 scale) {
  Affine m;
  if (rotationZDegrees == 0) {
    m.a = scale.x;
    m.d = scale.y;
  } else {
    const float rad = rotationZDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
  }
  m.tx = position.x;
  m.ty = position.y;
  m.tz = position.z;
  return m;
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Affine Transform::WorldMatrix() const {
  // The root's matrix times each child's on the way down, as a recursion would multiply them,
  // without the calls: every drawable asks for its matrix every frame.
  constexpr int kChain = 16;
  const Transform* chain[kChain];
  int n = 0;
  for (const Transform* t = this; t; t = t->parent()) {
    if (n == kChain) return parent()->WorldMatrix() * LocalMatrix();  // a very deep tree
    chain[n++] = t;
  }
  Affine m = chain[n - 1]->LocalMatrix();
  for (int i = n - 2; i >= 0; --i) m = m * chain[i]->LocalMatrix();
  return m;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->WorldMatrix().Apply(localPosition_) : localPosition_;
}

float Transform::depth() const {
  float z = localPosition_.z;
  for (const GameObject* o = owner_.parent(); o; o = o->parent())
    z += o->transform().localPosition_.z;
  return z;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->WorldMatrix().Inverse().Apply(world) : world;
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
