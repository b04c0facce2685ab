#pragma once
// A timeline of tweens and calls, itself a tween: it has a target, a curve (Linear unless set),
// a delay, loops and callbacks. The tweens added to it belong to it from then on: they play only
// as its playhead passes them and end with it.
//
//   Tweens::NewSequence(label)
//       .Append(Tweens::LocalMove(label.transform(), {0, 200, 0}, 1.5f).SetEase(Ease::OutCubic))
//       .Join(Tweens::Fade(label, 0, 1).SetDelay(0.3f))  // from 0.3 s to 1.3 s
//       .OnComplete([&] { label.gameObject().SetActive(false); });
//
// A tween's delay is kept as a gap before it in the timeline. A sequence is built before it is
// added to another: from then on it cannot change. An endless tween plays once inside
// a sequence. Calls run when the playhead passes them going forward, those at the start of a
// pass included (so once per loop, and once per forward pass of a Yoyo loop). A tween inside a
// sequence whose own target is destroyed is skipped; the sequence goes on.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/tween_handle.hpp"

namespace eng {

class Sequence final : public detail::TweenSettings<Sequence> {
 public:
  Sequence() = default;

  // After everything added so far.
  Sequence& Append(const detail::TweenRef& tween);
  // At the same time as the tween appended or inserted last.
  Sequence& Join(const detail::TweenRef& tween);
  // At `time` seconds into the timeline.
  Sequence& Insert(float time, const detail::TweenRef& tween);
  // Lengthens the timeline by a pause.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> call);
  Sequence& InsertCallback(float time, std::function<void()> call);

 private:
  friend class TweenScheduler;
  Sequence(std::weak_ptr<TweenScheduler* const> scheduler, std::uint32_t index,
           std::uint32_t generation)
      : TweenSettings(std::move(scheduler), index, generation) {}
};

}  // namespace eng
