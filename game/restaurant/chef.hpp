#pragma once
// The chef: it cooks at its cooking place for 3 s, walks to the counter with the dish and waits
// there until someone takes the order from it (ResetOrderReady), then goes back to cook. Its walk
// moves along x only, by at most moveSpeed x frame time a frame, and puts it on the target once
// within 0.01 units. Nothing in the restaurant takes its orders (ResetOrderReady), so after its
// first dish it stays at the counter.

#include "engine/core/component.hpp"
#include "engine/flow/routine.hpp"
#include "engine/flow/routine_scheduler.hpp"

namespace game {

class Chef : public eng::Component {
  LK_COMPONENT(Chef)
  LK_FIELDS(cookingPosition, counter, moveSpeed, isOrderReady)

 public:
  static constexpr double kCookingSeconds = 3;

  eng::Ref<eng::GameObject> cookingPosition;
  eng::Ref<eng::GameObject> counter;
  float moveSpeed = 2;  // units per second

  bool IsOrderReady() const { return isOrderReady; }
  void ResetOrderReady() { isOrderReady = false; }

 protected:
  void Start() override;

 private:
  eng::Routine ChefRoutine();
  eng::WaitAwaiter MoveToTarget(const eng::Ref<eng::GameObject>& target);
  bool StepToTarget();

  bool isOrderReady = false;
  eng::RoutineId chefRoutine;

  eng::Vec3 target_{};
  long long steppedFrame_ = -1;
};

}  // namespace game
