/*
 * Passes the building calls of a sequence on to the scheduler that holds its timeline. Every
 * method looks the scheduler up first and does nothing when it is gone, yet still returns the
 * sequence so that a chain goes on.
 */
#include "engine/tween/sequence.hpp"

#include "engine/tween/tween_scheduler.hpp"

namespace eng {

Sequence& Sequence::Append(const detail::TweenRef& tween) {
  if (TweenScheduler* owner = scheduler()) owner->Append(*this, tween);
  return *this;
}

Sequence& Sequence::Join(const detail::TweenRef& tween) {
  if (TweenScheduler* owner = scheduler()) owner->Join(*this, tween);
  return *this;
}

Sequence& Sequence::Insert(float time, const detail::TweenRef& tween) {
  if (TweenScheduler* owner = scheduler()) owner->Insert(*this, time, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenScheduler* owner = scheduler()) owner->AppendInterval(*this, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  // The time 0 is ignored: with append set, InsertCall uses the current end of the timeline.
  if (TweenScheduler* owner = scheduler()) owner->InsertCall(*this, 0, std::move(call), true);
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> call) {
  if (TweenScheduler* owner = scheduler()) owner->InsertCall(*this, time, std::move(call), false);
  return *this;
}

}  // namespace eng
