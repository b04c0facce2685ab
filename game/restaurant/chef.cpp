/*
 * One endless routine drives the chef, and its waits do the walking: MoveToTarget stores the goal
 * and returns a wait whose condition, StepToTarget, moves the chef when polled. The goal is a
 * single shared field, so only one walk may be awaited at a time.
 */
#include "game/restaurant/chef.hpp"

#include <cmath>

#include "engine/core/world.hpp"

namespace game {
namespace {

constexpr float kChefArrival = 0.01f;

}  // namespace

void Chef::Start() {
  chefRoutine = StartRoutine(ChefRoutine());
}

eng::Routine Chef::ChefRoutine() {
  for (;;) {
    co_await MoveToTarget(cookingPosition);
    co_await eng::Wait(kCookingSeconds);
    co_await MoveToTarget(counter);
    isOrderReady = true;
    co_await eng::Until([this] { return !isOrderReady; });
    // The loop's first move then finds the chef already in place and ends at once.
    co_await MoveToTarget(cookingPosition);
  }
}

eng::WaitAwaiter Chef::MoveToTarget(const eng::Ref<eng::GameObject>& target) {
  target_ = target->transform().position();
  return eng::Until([this] { return StepToTarget(); });
}

bool Chef::StepToTarget() {
  eng::Transform& t = transform();
  eng::Vec3 at = t.position();
  if (std::abs(at.x - target_.x) > kChefArrival) {
    // The wait asks more than once in a frame; the chef steps once.
    const long long frame = world().frameCount();
    if (frame == steppedFrame_) return false;
    steppedFrame_ = frame;
    const float step = moveSpeed * world().deltaTime();
    const float way = target_.x - at.x;
    // The last step is cut to the way left: a step of 0.2 with 0.15 to go moves 0.15.
    at.x += std::abs(way) <= step ? way : std::copysign(step, way);
    t.setPosition(at);
    if (std::abs(at.x - target_.x) > kChefArrival) return false;
  }
  t.setPosition(target_);
  return true;
}

}  // namespace game
