#pragma once
// Drivers that move a transform along more than a straight line: jumps, shakes and paths.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/catmull_rom_path.hpp"
#include "engine/tween/tween_driver.hpp"

namespace eng {

class Random;

// Which position of a transform a driver moves.
enum class Space { World, Local };

class PositionAccess {
 public:
  PositionAccess(Transform& transform, Space space) : transform_(&transform), space_(space) {}
  Vec3 Get() const {
    return space_ == Space::World ? transform_->position() : transform_->localPosition();
  }
  void Set(Vec3 p) const {
    if (space_ == Space::World) {
      transform_->setPosition(p);
    } else {
      transform_->setLocalPosition(p);
    }
  }

 private:
  Transform* transform_;
  Space space_;
};

// Horizontally (x and z) from the start to `end` along the curve; vertically the straight line
// from start to end height in plain time plus `count` parabolic arcs of `height`, so that every
// arc peaks `height` above that line at its middle and the jump lands exactly on `end`.
class JumpDriver final : public TweenDriver {
 public:
  JumpDriver(PositionAccess access, Vec3 end, float height, int count);
  void Start() override { start_ = access_.Get(); }
  void Apply(float eased, float linear) override;

 private:
  PositionAccess access_;
  Vec3 start_{};
  Vec3 end_;
  float height_;
  int count_;
};

// Offsets of a shake in the xy plane, one per vibration, starting and ending at zero: the
// direction turns by 180 degrees plus up to `randomness` degrees either way at each vibration
// (drawn from `random`), the distance is `strength`, fading linearly to zero with `fadeOut`.
std::vector<Vec2> ShakeOffsets(Random& random, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut);

// Walks the offsets in equal steps around the position the tween starts from, back onto it.
class ShakeDriver final : public TweenDriver {
 public:
  ShakeDriver(PositionAccess access, std::vector<Vec2> offsets);
  void Start() override { origin_ = access_.Get(); }
  void Apply(float eased, float linear) override;

 private:
  PositionAccess access_;
  std::vector<Vec2> offsets_;
  Vec3 origin_{};
};

// Through the points at constant speed, from the position the tween starts from.
class PathDriver final : public TweenDriver {
 public:
  PathDriver(PositionAccess access, std::vector<Vec3> points, int resolution);
  void Start() override;
  void Apply(float eased, float linear) override;

 private:
  PositionAccess access_;
  std::vector<Vec3> points_;  // the path's points after the start
  int resolution_;
  CatmullRomPath path_;
};

}  // namespace eng
