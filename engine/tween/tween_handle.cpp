/*
 * Carries out the calls on a tween handle by finding its slot anew each time. Slot() goes from the
 * weak pointer to the scheduler and from there, by index and generation, to a live slot or null.
 * The settings write straight into that slot, where the scheduler reads them as it plays.
 */
#include "engine/tween/tween_handle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_scheduler.hpp"

namespace eng {

std::string_view EnumName(LoopType type) {
  return type == LoopType::Yoyo ? "Yoyo" : "Restart";
}

namespace detail {

TweenScheduler* TweenRef::scheduler() const {
  const std::shared_ptr<TweenScheduler* const> held = scheduler_.lock();
  return held ? *held : nullptr;
}

TweenSlot* TweenRef::Slot() const {
  TweenScheduler* owner = scheduler();
  return owner ? owner->Find(index_, generation_) : nullptr;
}

bool TweenRef::IsActive() const {
  const TweenSlot* s = Slot();
  // The scheduler marks a tween whose target is gone only when it next visits it, so a live slot
  // alone does not prove a live target.
  return s && s->target->target;
}

bool TweenRef::IsPlaying() const {
  return Slot() && scheduler()->IsPlaying(index_);
}

void TweenRef::Kill(bool complete) const {
  if (Slot()) scheduler()->RootKill(index_, complete);
}

void TweenRef::Complete() const {
  Kill(true);
}

void TweenRef::Pause() const {
  // A tween with an owner is moved by its sequence, so its own flag is left alone.
  if (TweenSlot* s = Slot(); s && s->owner == kNoSlot) s->paused = true;
}

void TweenRef::Play() const {
  if (TweenSlot* s = Slot(); s && s->owner == kNoSlot) s->paused = false;
}

Object* TweenRef::target() const {
  const TweenSlot* s = Slot();
  return s ? s->target->target : nullptr;
}

std::string TweenRef::id() const {
  const TweenSlot* s = Slot();
  return s ? s->id : std::string();
}

float TweenRef::duration() const {
  const TweenSlot* s = Slot();
  return s ? s->duration : 0.f;
}

void TweenRef::ApplyEase(Ease ease) const {
  if (TweenSlot* s = Slot()) s->ease = ease;
}

void TweenRef::ApplyDelay(float seconds) const {
  // NaN fails the comparison, so it becomes 0 like negative and infinite delays.
  if (TweenSlot* s = Slot()) s->delay = seconds > 0 && std::isfinite(seconds) ? seconds : 0.f;
}

void TweenRef::ApplyLoops(int count, LoopType type) const {
  if (TweenSlot* s = Slot()) {
    s->loops = count < 0 ? -1 : std::max(1, count);
    s->loopType = type;
  }
}

void TweenRef::ApplyOnComplete(std::function<void()> call) const {
  if (TweenSlot* s = Slot()) s->onComplete = std::move(call);
}

void TweenRef::ApplyOnKill(std::function<void()> call) const {
  if (TweenSlot* s = Slot()) s->onKill = std::move(call);
}

void TweenRef::ApplyOnUpdate(std::function<void()> call) const {
  if (TweenSlot* s = Slot()) s->onUpdate = std::move(call);
}

void TweenRef::ApplyId(std::string id) const {
  if (TweenSlot* s = Slot()) s->id = std::move(id);
}

}  // namespace detail
}  // namespace eng
