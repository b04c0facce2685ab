/*
 * Makes tweens that change a Transform. Each call asks the scheduler of the transform's own world
 * for a tween whose target is the game object, so the tween ends with that object and its driver
 * does not outlive the Transform it points to. Single values go through a getter and a setter in a
 * ValueDriver, while jumps, shakes and paths give a PositionAccess to a driver of their own.
 */
#include "engine/tween/tweens.hpp"

#include <utility>

#include "engine/core/game_object.hpp"

namespace eng {
namespace {

TweenScheduler& SchedulerFor(const Transform& transform) {
  return transform.gameObject().world().Service<TweenScheduler>();
}

// `Value` is deduced from `end`, so a Vec3 end gives a Vec3 tween and a float end a float one. The
// closures are moved into the driver, which calls them long after this function has returned.
template <class Value, class Get, class Set>
TweenHandle TransformTween(Transform& transform, float duration, Get get, Set set, Value end) {
  return SchedulerFor(transform).Create<ValueDriver<Value, Get, Set>>(
      transform.gameObject(), duration, std::move(get), std::move(set), end);
}

}  // namespace

TweenHandle Tweens::Move(Transform& transform, Vec3 end, float duration) {
  // The closures copy this pointer, so they stay valid after the call; the Transform must keep its
  // address while the tween lives.
  Transform* t = &transform;
  return TransformTween(
      transform, duration, [t] { return t->position(); }, [t](Vec3 p) { t->setPosition(p); }, end);
}

TweenHandle Tweens::LocalMove(Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return TransformTween(
      transform, duration, [t] { return t->localPosition(); },
      [t](Vec3 p) { t->setLocalPosition(p); }, end);
}

TweenHandle Tweens::MoveX(Transform& transform, float x, float duration) {
  Transform* t = &transform;
  return TransformTween(
      transform, duration, [t] { return t->position().x; },
      [t](float v) {
        // Reads the whole position again at each step and replaces x alone, so a MoveY playing at
        // the same time keeps its y: at (2, 5, 0), a v of 3 writes (3, 5, 0).
        Vec3 p = t->position();
        p.x = v;
        t->setPosition(p);
      },
      x);
}

TweenHandle Tweens::MoveY(Transform& transform, float y, float duration) {
  Transform* t = &transform;
  return TransformTween(
      transform, duration, [t] { return t->position().y; },
      [t](float v) {
        Vec3 p = t->position();
        p.y = v;
        t->setPosition(p);
      },
      y);
}

TweenHandle Tweens::Scale(Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return TransformTween(
      transform, duration, [t] { return t->localScale(); }, [t](Vec3 s) { t->setLocalScale(s); },
      end);
}

TweenHandle Tweens::Scale(Transform& transform, float end, float duration) {
  // An end of 1.5 becomes (1.5, 1.5, 1.5); the start is still read per axis, so an uneven scale
  // ends up even.
  return Scale(transform, Vec3(end, end, end), duration);
}

TweenHandle Tweens::RotateZ(Transform& transform, float degrees, float duration) {
  Transform* t = &transform;
  return TransformTween(
      transform, duration, [t] { return t->localEulerAngles().z; },
      [t](float z) {
        // Nothing here wraps the angle: z is a plain number, so a start of 350 and an end of 10
        // are 340 apart, not 20.
        Vec3 e = t->localEulerAngles();
        e.z = z;
        t->setLocalEulerAngles(e);
      },
      degrees);
}

TweenHandle Tweens::Jump(Transform& transform, Vec3 end, float height, int count, float duration) {
  return SchedulerFor(transform).Create<JumpDriver>(transform.gameObject(), duration,
                                                    PositionAccess(transform, Space::World), end,
                                                    height, count);
}

TweenHandle Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                  float randomness, bool fadeOut) {
  // The world supplies both the scheduler and the random source. ShakeOffsets is built during this
  // call, not when the tween first plays.
  World& world = transform.gameObject().world();
  return world.Service<TweenScheduler>().Create<ShakeDriver>(
      transform.gameObject(), duration, PositionAccess(transform, Space::World),
      ShakeOffsets(world.random(), duration, strength, vibrato, randomness, fadeOut));
}

TweenHandle Tweens::MovePath(Transform& transform, std::vector<Vec3> points, float duration,
                             int resolution) {
  return SchedulerFor(transform).Create<PathDriver>(transform.gameObject(), duration,
                                                    PositionAccess(transform, Space::World),
                                                    std::move(points), resolution);
}

TweenHandle Tweens::LocalMovePath(Transform& transform, std::vector<Vec3> points, float duration,
                                  int resolution) {
  // Differs from MovePath only in Space::Local, so the points are local positions, as in
  // LocalMove.
  return SchedulerFor(transform).Create<PathDriver>(transform.gameObject(), duration,
                                                    PositionAccess(transform, Space::Local),
                                                    std::move(points), resolution);
}

}  // namespace eng
