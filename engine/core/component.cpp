#include "engine/core/component.hpp"

#include "engine/core/world.hpp"

namespace eng {

Transform& Component::transform() const {
  return owner_->transform();
}

World& Component::world() const {
  return owner_->world();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || dying_ || !owner_->activeInHierarchy()) return;
  World& w = world();
  if (enabled) {
    w.CallOnEnable(*this);
  } else {
    w.CallOnDisable(*this);  // its routines go on, as only deactivating the object stops them
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  // A routine cannot run on an inactive object, as players would expect of a hidden panel.
  if (!owner_->activeInHierarchy() || dying_) {
    world().log().Warning(std::string("Routine not started: ") + std::string(TypeName()) + " on '" +
                          owner_->Path() + "' is inactive");
    return {};
  }
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  world().routines().Stop(id);
}

void Component::StopAllRoutines() {
  world().routines().StopAll(*this, RoutineKinds::Routines);
}

namespace {
Routine DelayedCall(std::function<void()> call, double seconds) {
  co_await Wait(seconds);
  call();
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> call, double seconds) {
  if (dying_) return {};
  return world().routines().Start(*this, DelayedCall(std::move(call), seconds),
                                  /*delayedCall=*/true);
}

void Component::CancelInvoke() {
  world().routines().StopAll(*this, RoutineKinds::DelayedCalls);
}

}  // namespace eng
