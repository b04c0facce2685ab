#pragma once
// The game's tween shortcuts, gathered in one facade so that call sites read as what they do:
//
//   Tweens::Scale(item.transform(), 1.f, 0.3f).SetEase(Ease::OutBack);
//   Tweens::Fade(blackBack, 1.f, 0.25f);
//   Tweens::KillTweensOf(item.gameObject());
//
// Every shortcut starts at once (see tween_scheduler.hpp for the frame timing), has the default
// curve (OutQuad), reads its start value when it starts playing (after its delay) and returns
// the handle for further settings. A transform's tweens have its game object as their target;
// the other shortcuts target the component they change. The widget shortcuts take any component
// with the accessors they need, so that this file knows no widget:
//   ColorTo, Fade:  color() / setColor(Color)        (sprite renderers, labels, images)
//   Fade:           alpha() / setAlpha(float)        (fading groups)
//   AnchorMove:     anchoredPosition() / setAnchoredPosition(Vec2)  (user-interface rectangles)
//   ValueTo:        value() / setValue(float)        (sliders)

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/position_drivers.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_driver.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_scheduler.hpp"

namespace eng {

// Something a tween can belong to: a game object or a component.
template <class T>
concept TweenOwner = std::derived_from<T, Object> && requires(const T& owner) {
  { owner.world() } -> std::same_as<World&>;
};
template <class T>
concept HasColor = TweenOwner<T> && requires(T& target, Color c) {
  { target.color() } -> std::convertible_to<Color>;
  target.setColor(c);
};
template <class T>
concept HasAlpha = TweenOwner<T> && requires(T& target, float a) {
  { target.alpha() } -> std::convertible_to<float>;
  target.setAlpha(a);
};
template <class T>
concept HasAnchoredPosition = TweenOwner<T> && requires(T& target, Vec2 p) {
  { target.anchoredPosition() } -> std::convertible_to<Vec2>;
  target.setAnchoredPosition(p);
};
template <class T>
concept HasValue = TweenOwner<T> && requires(T& target, float v) {
  { target.value() } -> std::convertible_to<float>;
  target.setValue(v);
};

class Tweens {
 public:
  Tweens() = delete;

  // --- transforms ---
  static TweenHandle Move(Transform& transform, Vec3 end, float duration);  // world position
  static TweenHandle LocalMove(Transform& transform, Vec3 end, float duration);
  static TweenHandle MoveX(Transform& transform, float x, float duration);   // world, x only
  static TweenHandle MoveY(Transform& transform, float y, float duration);   // world, y only
  static TweenHandle Scale(Transform& transform, Vec3 end, float duration);  // local scale
  static TweenHandle Scale(Transform& transform, float end, float duration);
  static TweenHandle RotateZ(Transform& transform, float degrees, float duration);  // local
  // `count` jumps of `height` onto the world position `end`; the curve moves it horizontally.
  static TweenHandle Jump(Transform& transform, Vec3 end, float height, int count, float duration);
  // Shakes the world position in the xy plane, `vibrato` vibrations a second, back onto the
  // position it started from (see ShakeOffsets); the directions come from the world's random.
  static TweenHandle ShakePosition(Transform& transform, float duration, float strength,
                                   int vibrato = 10, float randomness = 90, bool fadeOut = true);
  // Through `points` on a Catmull-Rom curve at constant speed, from the current position;
  // `resolution` samples per segment measure its length.
  static TweenHandle MovePath(Transform& transform, std::vector<Vec3> points, float duration,
                              int resolution = 10);
  static TweenHandle LocalMovePath(Transform& transform, std::vector<Vec3> points, float duration,
                                   int resolution = 10);

  // --- widgets ---
  template <HasColor T>
  static TweenHandle ColorTo(T& target, Color end, float duration);
  // The alpha alone (the colour's when it has one, else alpha()), so a colour tween of the same
  // target keeps its red, green and blue.
  template <class T>
  requires HasColor<T> || HasAlpha<T>
  static TweenHandle Fade(T& target, float alpha, float duration);
  template <HasAnchoredPosition T>
  static TweenHandle AnchorMove(T& target, Vec2 end, float duration);
  template <HasValue T>
  static TweenHandle ValueTo(T& target, float end, float duration);

  // --- anything ---
  // From `from` to `to`, handed to `setter`; ends when `owner` is destroyed.
  template <TweenOwner T>
  static TweenHandle Float(T& owner, float from, float to, float duration,
                           std::function<void(float)> setter);
  // An empty sequence on `owner` (see sequence.hpp).
  template <TweenOwner T>
  static Sequence NewSequence(T& owner) {
    return SchedulerOf(owner).CreateSequence(owner);
  }

  // Kills the tweens and sequences of `target`; returns how many.
  template <TweenOwner T>
  static int KillTweensOf(const T& target, bool complete = false) {
    return SchedulerOf(target).KillTweensOf(target, complete);
  }
  static int KillTweensOf(const Transform& transform, bool complete = false) {
    return KillTweensOf(transform.gameObject(), complete);
  }

 private:
  template <TweenOwner T>
  static TweenScheduler& SchedulerOf(const T& owner) {
    return owner.world().template Service<TweenScheduler>();
  }
  template <class Value, class Get, class Set, TweenOwner T>
  static TweenHandle ValueTween(T& target, float duration, Get get, Set set, Value end) {
    return SchedulerOf(target).template Create<ValueDriver<Value, Get, Set>>(
        target, duration, std::move(get), std::move(set), end);
  }
};

// --- templates ---

template <HasColor T>
TweenHandle Tweens::ColorTo(T& target, Color end, float duration) {
  T* p = &target;
  return ValueTween<Color>(
      target, duration, [p] { return Color(p->color()); }, [p](Color c) { p->setColor(c); }, end);
}

template <class T>
requires HasColor<T> || HasAlpha<T> TweenHandle Tweens::Fade(T& target, float alpha,
                                                             float duration) {
  T* p = &target;
  if constexpr (HasColor<T>) {
    return ValueTween<float>(
        target, duration, [p] { return Color(p->color()).a; },
        [p](float a) { p->setColor(Color(p->color()).WithAlpha(a)); }, alpha);
  } else {
    return ValueTween<float>(
        target, duration, [p] { return static_cast<float>(p->alpha()); },
        [p](float a) { p->setAlpha(a); }, alpha);
  }
}

template <HasAnchoredPosition T>
TweenHandle Tweens::AnchorMove(T& target, Vec2 end, float duration) {
  T* p = &target;
  return ValueTween<Vec2>(
      target, duration, [p] { return Vec2(p->anchoredPosition()); },
      [p](Vec2 v) { p->setAnchoredPosition(v); }, end);
}

template <HasValue T>
TweenHandle Tweens::ValueTo(T& target, float end, float duration) {
  T* p = &target;
  return ValueTween<float>(
      target, duration, [p] { return static_cast<float>(p->value()); },
      [p](float v) { p->setValue(v); }, end);
}

template <TweenOwner T>
TweenHandle Tweens::Float(T& owner, float from, float to, float duration,
                          std::function<void(float)> setter) {
  return ValueTween<float>(
      owner, duration, [from] { return from; }, std::move(setter), to);
}

}  // namespace eng
