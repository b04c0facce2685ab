#pragma once
// Position, rotation and scale of an object relative to its parent; world values are derived.
// The world matrix is kept between frames: a change to an object's transform or parent marks
// it and everything below it stale (stopping at what is stale already, since what lies below a
// stale object is stale too), and the next read computes it once from the parent's.

#include "engine/core/math.hpp"

namespace eng {

class GameObject;

// A 2D affine map plus a depth offset: objects turn about z only when drawn.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
  Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // This after o.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty,
            o.tz + tz};
  }
  Affine Inverse() const;
  static Affine Trs(Vec3 position, float rotationZDegrees, Vec3 scale) {
    if (rotationZDegrees != 0) return TurnedTrs(position, rotationZDegrees, scale);
    return {scale.x, 0, 0, scale.y, position.x, position.y, position.z};
  }
  static Affine TurnedTrs(Vec3 position, float rotationZDegrees, Vec3 scale);
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    if (localPosition_ == p) return;  // often set again unchanged each frame
    localPosition_ = p;
    Invalidate();
  }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 degrees) {
    if (localEuler_ == degrees) return;
    localEuler_ = degrees;
    Invalidate();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    if (localScale_ == s) return;
    localScale_ = s;
    Invalidate();
  }

  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotationZ() const;  // degrees, in world space
  Vec3 lossyScale() const;

  Affine LocalMatrix() const { return Affine::Trs(localPosition_, localEuler_.z, localScale_); }
  Affine WorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

  void Translate(Vec3 by) {
    localPosition_ += by;
    Invalidate();
  }
  void Rotate(Vec3 degrees) {
    localEuler_ += degrees;
    Invalidate();
  }

  // Marks the world matrix of this object and of those below it stale; the hierarchy calls it
  // when the object's parent changes.
  void Invalidate() {
    if (!worldStale_) InvalidateTree();
  }

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  mutable Affine world_;
  mutable bool worldStale_ = true;

  void InvalidateTree();
};

}  // namespace eng
