/*
 * Records in a suspending routine's promise what it waits for, which the scheduler reads to decide
 * when to resume it.
 */
#include "engine/flow/routine.hpp"

#include "engine/flow/routine_scheduler.hpp"

namespace eng {

void Routine::ChildAwaiter::Attach(detail::RoutinePromiseBase& parent,
                                   std::coroutine_handle<> parentHandle) noexcept {
  auto& promise = child.promise();
  promise.parent = parentHandle;
  promise.scheduler = parent.scheduler;
  parent.child = child;
  parent.wait = detail::WaitKind::Child;
  attached_ = true;  // the scheduler owns the child frame from here on
}

Routine::ChildAwaiter::~ChildAwaiter() {
  // Until it is attached, no chain reaches the child, so its frame must be freed here.
  if (child && !attached_) child.destroy();
}

bool WaitAwaiter::await_ready() const {
  switch (kind) {
    case detail::WaitKind::Until:
      // An empty condition never satisfies Until but ends While at once; the scheduler's test
      // treats it the same way.
      return condition && condition();
    case detail::WaitKind::While:
      return !condition || !condition();
    default:
      return false;
  }
}

void WaitAwaiter::Suspend(detail::RoutinePromiseBase& promise) {
  promise.wait = kind;
  if (promise.scheduler) {
    promise.frame = promise.scheduler->frame();
    promise.endTime = promise.scheduler->time() + seconds;
  }
  promise.condition = condition;
}

}  // namespace eng
