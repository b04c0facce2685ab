#pragma once
// Weak handles to tweens. A handle names one tween by its slot and the slot's generation: once
// the tween has finished, been killed or lost its target, every call on the handle does nothing
// and the queries read false. Settings return the handle, so they chain:
//
//   Tweens::Scale(item.transform(), 1.03f, 0.5f)
//       .SetEase(Ease::InOutSine)
//       .SetLoops(-1, LoopType::Yoyo);
//
// Settings take effect at once, also on a tween that already plays. Settings of a tween that is
// inside a sequence belong before it is added (the sequence lays it out when it is added); such
// a tween is controlled through its sequence: Kill, Complete, Pause and Play on it do nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tween/ease.hpp"

namespace eng {

class Object;
class TweenScheduler;

// Restart jumps back to the start after each loop; Yoyo plays back and forth.
enum class LoopType { Restart, Yoyo };
std::string_view EnumName(LoopType type);

namespace detail {

struct TweenSlot;

class TweenRef {
 public:
  // Still alive: playing, waiting for its delay, paused, or inside a live sequence.
  bool IsActive() const;
  // Alive and not paused (a tween that waits for its delay plays).
  bool IsPlaying() const;
  // Ends the tween: OnKill runs; with `complete` it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false) const;
  // Jumps to the end value, runs OnUpdate, OnComplete and OnKill, and ends the tween.
  void Complete() const;
  void Pause() const;
  void Play() const;
  // The object whose destruction ends the tween; null once the tween is gone.
  Object* target() const;
  // The name given with SetId; empty once the tween is gone.
  std::string id() const;
  // Length of one loop in seconds (a sequence: its timeline); 0 once the tween is gone.
  float duration() const;

 protected:
  TweenRef() = default;
  TweenRef(std::weak_ptr<TweenScheduler* const> scheduler, std::uint32_t index,
           std::uint32_t generation)
      : scheduler_(std::move(scheduler)), index_(index), generation_(generation) {}

  void ApplyEase(Ease ease) const;
  void ApplyDelay(float seconds) const;
  void ApplyLoops(int count, LoopType type) const;
  void ApplyOnComplete(std::function<void()> call) const;
  void ApplyOnKill(std::function<void()> call) const;
  void ApplyOnUpdate(std::function<void()> call) const;
  void ApplyId(std::string id) const;

  TweenScheduler* scheduler() const;
  std::uint32_t index() const { return index_; }
  std::uint32_t generation() const { return generation_; }

 private:
  friend class eng::TweenScheduler;
  // The live tween's slot, or null.
  TweenSlot* Slot() const;

  std::weak_ptr<TweenScheduler* const> scheduler_;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// The chainable settings, typed as the handle they are called on.
template <class Self>
class TweenSettings : public TweenRef {
 public:
  Self& SetEase(Ease ease) {
    ApplyEase(ease);
    return self();
  }
  // Seconds before the tween starts; its start value is read when the delay has passed.
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return self();
  }
  // `count` plays in all (-1: endless; 0 and 1 play once).
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    ApplyLoops(count, type);
    return self();
  }
  // After the end value is set. Not called when the tween is killed without completing.
  Self& OnComplete(std::function<void()> call) {
    ApplyOnComplete(std::move(call));
    return self();
  }
  // When the tween ends, completed or killed; not when its target was destroyed.
  Self& OnKill(std::function<void()> call) {
    ApplyOnKill(std::move(call));
    return self();
  }
  // After every change of the value.
  Self& OnUpdate(std::function<void()> call) {
    ApplyOnUpdate(std::move(call));
    return self();
  }
  // A name for KillById.
  Self& SetId(std::string id) {
    ApplyId(std::move(id));
    return self();
  }

 protected:
  using TweenRef::TweenRef;
  TweenSettings() = default;
  explicit TweenSettings(const TweenRef& other) : TweenRef(other) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace detail

class TweenHandle final : public detail::TweenSettings<TweenHandle> {
 public:
  TweenHandle() = default;
  // Any handle, a sequence's included, as a plain one.
  TweenHandle(const detail::TweenRef& other)  // NOLINT(google-explicit-constructor)
      : TweenSettings(other) {}

 private:
  friend class TweenScheduler;
  TweenHandle(std::weak_ptr<TweenScheduler* const> scheduler, std::uint32_t index,
              std::uint32_t generation)
      : TweenSettings(std::move(scheduler), index, generation) {}
};

}  // namespace eng
