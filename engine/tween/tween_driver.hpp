#pragma once
// What a tween changes. A driver reads its start value when its tween starts playing and writes
// the value for each point of the curve. The scheduler calls a driver only while the tween's
// target lives, so a driver may keep a plain pointer to that target or to a part of it.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/math.hpp"

namespace eng {

class TweenDriver {
 public:
  TweenDriver() = default;
  virtual ~TweenDriver() = default;
  TweenDriver(const TweenDriver&) = delete;
  TweenDriver& operator=(const TweenDriver&) = delete;

  // Reads the start value: once, when the tween first plays (after its delay).
  virtual void Start() = 0;
  // Writes the value at `eased` progress, the curve applied to `linear` (the normalised time).
  // Both are 0 at the start and exactly 1 at the end; `eased` overshoots with the back curves.
  virtual void Apply(float eased, float linear) = 0;
};

// Interpolation that is exact at both ends (a + (b - a) * t can miss b by a rounding).
constexpr float TweenLerp(float a, float b, float t) {
  return (1 - t) * a + t * b;
}
constexpr Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
  return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)};
}
constexpr Vec3 TweenLerp(Vec3 a, Vec3 b, float t) {
  return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
constexpr Color TweenLerp(Color a, Color b, float t) {
  return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t),
          TweenLerp(a.a, b.a, t)};
}

// The common driver: from the value read at the start to a fixed end value.
template <class Value, class Get, class Set>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(Get get, Set set, Value end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  void Start() override { start_ = get_(); }
  void Apply(float eased, float /*linear*/) override { set_(TweenLerp(start_, end_, eased)); }

 private:
  Get get_;
  Set set_;
  Value start_{};
  Value end_;
};

// A tween's driver, stored inside the tween's (reused) slot when it fits, so that the common
// tweens cost no allocation of their own.
class DriverBox {
 public:
  static constexpr std::size_t kInlineSize = 112;

  DriverBox() = default;
  ~DriverBox() { reset(); }
  DriverBox(const DriverBox&) = delete;
  DriverBox& operator=(const DriverBox&) = delete;

  template <class D, class... Args>
  D& emplace(Args&&... args) {
    static_assert(std::is_base_of_v<TweenDriver, D>);
    reset();
    if constexpr (sizeof(D) <= kInlineSize && alignof(D) <= alignof(std::max_align_t)) {
      D* made = ::new (static_cast<void*>(buffer_)) D(std::forward<Args>(args)...);
      driver_ = made;
      return *made;
    } else {
      auto made = std::make_unique<D>(std::forward<Args>(args)...);
      D& ref = *made;
      heap_ = std::move(made);
      driver_ = heap_.get();
      return ref;
    }
  }

  void reset() noexcept {
    if (driver_ && !heap_) driver_->~TweenDriver();
    heap_.reset();
    driver_ = nullptr;
  }

  TweenDriver* get() const noexcept { return driver_; }
  explicit operator bool() const noexcept { return driver_ != nullptr; }

 private:
  alignas(std::max_align_t) std::byte buffer_[kInlineSize];
  TweenDriver* driver_ = nullptr;  // into buffer_, or heap_ when the driver is too large
  std::unique_ptr<TweenDriver> heap_;
};

}  // namespace eng
