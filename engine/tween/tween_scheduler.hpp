#pragma once
// Plays the world's tweens: a world service (world.Service<TweenScheduler>()) that advances
// every tween by the frame's deltaTime in the frame's tween phase (after routines, before
// LateUpdate). The shortcuts in tweens.hpp are the usual way in; Create takes any driver.
//
// Timing:
// - A tween made before the tween phase of a frame (in input, Start, Update or a routine) gets
//   its first advance, by that frame's full deltaTime, in that same frame's tween phase. One
//   made during the phase (by a tween callback), after it (LateUpdate) or outside a frame first
//   moves in the next frame.
// - A tween's start value is read when it first plays, after its delay.
// - A tween whose elapsed time reaches its duration (loops included) is set exactly to its end
//   value and completes in that frame: OnUpdate, OnComplete, then OnKill.
// - Tweens advance in the order they were made, so of two tweens on one value the newer wins.
// - When a tween's target is destroyed the tween ends without calling any of its callbacks.
// - Callbacks are game code: an exception in one is logged ("tween on '<object path>'") and
//   kills that tween, without further callbacks; the other tweens play on.
//
// Storage: tweens live in reused slots; a frame allocates nothing for the tweens it advances,
// and killing a tween only marks it (its slot is freed at the end of the next tween phase).

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_slot.hpp"

namespace eng {

class World;

class TweenScheduler {
 public:
  explicit TweenScheduler(World& world);
  ~TweenScheduler();
  TweenScheduler(const TweenScheduler&) = delete;
  TweenScheduler& operator=(const TweenScheduler&) = delete;

  // A tween of `duration` seconds on `target` that drives a D made from `args`.
  template <class D, class... Args>
  TweenHandle Create(const Object& target, float duration, Args&&... args);
  // An empty sequence on `target`; it plays like any tween once things are added to it.
  Sequence CreateSequence(const Object& target);

  // Kills every tween and sequence whose target is `target` (not the tweens held by sequences
  // of other targets); returns how many.
  int KillTweensOf(const Object& target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  // Tweens and sequences alive on their own (not counting those inside sequences).
  int activeCount() const;

  World& world() const { return world_; }

 private:
  friend class detail::TweenRef;
  friend class Sequence;
  using Slot = detail::TweenSlot;
  // The tween at the top of what is being played, to notice that a callback killed it.
  struct Playing {
    std::uint32_t index;
    std::uint32_t generation;
  };

  std::uint32_t Allocate(const Object& target, float duration);
  TweenHandle HandleTo(std::uint32_t index) const;
  bool Alive(const Playing& root) const;
  Slot* Find(std::uint32_t index, std::uint32_t generation);

  // --- the frame ---
  void Tick();
  void Advance(std::uint32_t index, double dt);
  void Sweep();

  // --- playing ---
  double FullDuration(const Slot& s) const;  // all loops; infinite when endless on its own
  void Render(std::uint32_t index, double playTime, const Playing& root);
  // Shows the tween `fraction` (0..1) of the way through pass `loop`.
  void RenderLoop(std::uint32_t index, long long loop, double fraction, const Playing& root);
  void MoveSequence(std::uint32_t index, long long loop, double fraction, const Playing& root);
  void MovePlayhead(std::uint32_t index, double position, const Playing& root);
  void RewindChildren(std::uint32_t index, const Playing& root);
  static bool PassForward(const Slot& s, long long loop);
  void RenderEnd(std::uint32_t index, const Playing& root);  // the end value, loops done

  // --- ending ---
  void CompleteNow(std::uint32_t index);
  void KillNow(std::uint32_t index, bool runOnKill);
  void MarkDead(std::uint32_t index);
  void RunOnKill(std::uint32_t index);
  // Runs `play` for a tween on its own; an exception is logged and kills that tween quietly.
  template <class F>
  void Guarded(const Playing& root, F&& play);
  void Report(std::uint32_t index, const std::exception_ptr& error);

  // --- handle operations ---
  Slot* Resolve(const detail::TweenRef& handle);
  void RootKill(std::uint32_t index, bool complete);
  bool IsPlaying(std::uint32_t index) const;
  void Append(const detail::TweenRef& sequence, const detail::TweenRef& tween);
  void Join(const detail::TweenRef& sequence, const detail::TweenRef& tween);
  void Insert(const detail::TweenRef& sequence, double time, const detail::TweenRef& tween);
  void AppendInterval(const detail::TweenRef& sequence, double seconds);
  void InsertCall(const detail::TweenRef& sequence, double time, std::function<void()> call,
                  bool append);
  // Puts the live `tween` into `sequence` at `at` seconds; throws when that would make a cycle.
  void Adopt(std::uint32_t sequence, const detail::TweenRef& tween, double at);
  Slot& Editable(std::uint32_t sequence);

  World& world_;
  std::shared_ptr<TweenScheduler* const> self_;  // handles reach the scheduler through this
  detail::SlotStore slots_;
  std::vector<std::uint32_t> free_;   // slots ready for reuse
  std::vector<std::uint32_t> order_;  // tweens on their own, in the order they were made
  std::vector<std::uint32_t> dead_;   // ended, freed at the end of the tween phase
  bool reorder_ = false;              // order_ holds tweens that ended or joined a sequence
};

template <class D, class... Args>
TweenHandle TweenScheduler::Create(const Object& target, float duration, Args&&... args) {
  const std::uint32_t index = Allocate(target, duration);
  try {
    slots_[index].driver.emplace<D>(std::forward<Args>(args)...);
  } catch (...) {
    MarkDead(index);
    throw;
  }
  return HandleTo(index);
}

}  // namespace eng
