/*
 * Plays tweens and sequences once a frame from reusable slots. Tick advances the clock of each
 * root, a tween outside any sequence, and renders it; rendering a sequence moves a playhead that
 * renders its children in turn. Callbacks may kill or create tweens, so Alive(root) is checked
 * after them, and MarkDead leaves a slot's contents in place until Sweep empties it at the end of
 * Tick. Slot references are held across callbacks, so adding slots must not move existing ones.
 */
#include "engine/tween/tween_scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/field_text.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace eng {
namespace {

// Frame times add up in floats: a tween of 0.5 s at 1/60 s must end on its 30th frame.
constexpr double kTimeEpsilon = 1e-6;

float Sanitized(float seconds) {
  return seconds > 0 && std::isfinite(seconds) ? seconds : 0.f;
}

// Calls a stored callback from a local copy, so that it may replace itself or end its tween.
void RunCallback(std::function<void()>& stored) {
  if (!stored) return;
  // Moved out because assigning to stored during the call would otherwise destroy a function that
  // is still running. It goes back only if stored is still empty, which keeps a replacement set by
  // the call.
  std::function<void()> call = std::move(stored);
  stored = nullptr;
  call();
  if (!stored) stored = std::move(call);
}

// Marks a sequence as playing its own timeline for as long as it does.
class SweepScope {
 public:
  explicit SweepScope(detail::TweenSlot& slot) : slot_(slot), was_(slot.inSweep) {
    slot_.inSweep = true;
  }
  ~SweepScope() { slot_.inSweep = was_; }
  SweepScope(const SweepScope&) = delete;
  SweepScope& operator=(const SweepScope&) = delete;

 private:
  detail::TweenSlot& slot_;
  bool was_;
};

}  // namespace

TweenScheduler::TweenScheduler(World& world)
    : world_(world), self_(std::make_shared<TweenScheduler* const>(this)) {
  world_.AddFrameHook(FramePhase::Tweens, [this] { Tick(); });
}

TweenScheduler::~TweenScheduler() = default;

// Runs play and turns an exception into a report plus the end of the root, without OnKill. The
// root may have died before the throw, hence the test.
template <class F>
void TweenScheduler::Guarded(const Playing& root, F&& play) {
  try {
    play();
  } catch (...) {
    Report(root.index, std::current_exception());
    if (Alive(root)) KillNow(root.index, false);
  }
}

// --- making ---

std::uint32_t TweenScheduler::Allocate(const Object& target, float duration) {
  // Sweep has already emptied a reused slot's id, callbacks, driver and items. The generation is
  // left alone here, as resetting it would let old handles match again.
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = slots_.Add();
  }
  Slot& s = slots_[index];
  s.state = detail::SlotState::Alive;
  s.isSequence = false;
  s.paused = false;
  s.started = false;
  s.inSweep = false;
  s.owner = detail::kNoSlot;
  s.ease = kDefaultEase;
  s.loopType = LoopType::Restart;
  s.loops = 1;
  s.duration = Sanitized(duration);
  s.delay = 0;
  s.clock = 0;
  s.rendered = 0;
  s.target = target.anchor();
  s.lastInsert = 0;
  s.passLoop = 0;
  // -1 lies before the timeline's start, so a call at 0 passes the test from < at on the first
  // move.
  s.passPosition = -1;
  order_.push_back(index);
  return index;
}

TweenHandle TweenScheduler::HandleTo(std::uint32_t index) const {
  return TweenHandle(self_, index, slots_[index].generation);
}

Sequence TweenScheduler::CreateSequence(const Object& target) {
  const std::uint32_t index = Allocate(target, 0);
  Slot& s = slots_[index];
  s.isSequence = true;
  s.ease = Ease::Linear;  // a timeline keeps the times it was given
  return Sequence(self_, index, s.generation);
}

bool TweenScheduler::Alive(const Playing& root) const {
  const Slot& s = slots_[root.index];
  return s.alive() && s.generation == root.generation;
}

TweenScheduler::Slot* TweenScheduler::Find(std::uint32_t index, std::uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  Slot& s = slots_[index];
  return s.alive() && s.generation == generation ? &s : nullptr;
}

// --- the frame ---

void TweenScheduler::Tick() {
  const double dt = world_.deltaTime();
  // Tweens made by callbacks during this phase wait for the next frame.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = order_[i];
    Slot& s = slots_[index];
    if (!s.alive() || s.owner != detail::kNoSlot) continue;
    if (!s.target->target) {
      MarkDead(index);  // its target is gone: no callback may run on it
      continue;
    }
    if (s.paused) continue;
    Advance(index, dt);
  }
  Sweep();
}

void TweenScheduler::Advance(std::uint32_t index, double dt) {
  Slot& s = slots_[index];
  const Playing root{index, s.generation};
  Guarded(root, [&] {
    s.clock += dt;
    if (s.clock + kTimeEpsilon < s.delay) return;
    // What exceeds the delay counts as play: with a delay of 0.3 and a clock of 0.35 the tween
    // renders at 0.05.
    const double play = std::max(0.0, s.clock - s.delay);
    if (s.duration <= 0 || play + kTimeEpsilon >= FullDuration(s)) {
      CompleteNow(index);
    } else {
      Render(index, play, root);
    }
  });
}

void TweenScheduler::Sweep() {
  for (const std::uint32_t index : dead_) {
    Slot& s = slots_[index];
    s.state = detail::SlotState::Free;
    s.target.reset();
    s.id.clear();
    s.onComplete = nullptr;
    s.onKill = nullptr;
    s.onUpdate = nullptr;
    s.driver.reset();
    s.items.clear();
    free_.push_back(index);
  }
  dead_.clear();
  if (!reorder_) return;
  reorder_ = false;
  // Freed slots must leave order_ before Allocate hands them out again, or an index would stand in
  // it twice and advance twice a frame. Adopted tweens leave too, since their sequence plays them.
  std::erase_if(order_, [this](std::uint32_t index) {
    const Slot& s = slots_[index];
    return !s.alive() || s.owner != detail::kNoSlot;
  });
}

// --- playing ---

double TweenScheduler::FullDuration(const Slot& s) const {
  if (s.endless()) {
    // Inside a sequence an endless tween plays once.
    return s.owner == detail::kNoSlot ? std::numeric_limits<double>::infinity() : s.duration;
  }
  return static_cast<double>(s.duration) * s.loops;
}

bool TweenScheduler::PassForward(const Slot& s, long long loop) {
  return s.loopType == LoopType::Restart || loop % 2 == 0;
}

void TweenScheduler::Render(std::uint32_t index, double playTime, const Playing& root) {
  Slot& s = slots_[index];
  const double full = FullDuration(s);
  // The end is drawn as fraction 1 of the last loop, not fraction 0 of the one after. Before it, a
  // duration of 0.5 and a playTime of 1.2 give 2.4, so loop 2 at fraction 0.4.
  if (s.duration <= 0 || playTime + kTimeEpsilon >= full) {
    const long long last = s.endless() ? 0 : s.loops - 1;
    RenderLoop(index, last, 1, root);
  } else {
    const double loops = playTime / s.duration;
    const double loop = std::floor(loops);
    RenderLoop(index, static_cast<long long>(loop), loops - loop, root);
  }
  s.rendered = std::min(playTime, full);
  if (Alive(root)) RunCallback(s.onUpdate);
}

void TweenScheduler::RenderEnd(std::uint32_t index, const Playing& root) {
  Slot& s = slots_[index];
  if (!s.endless()) {
    Render(index, FullDuration(s), root);
    return;
  }
  // An endless tween ends on the end value of a forward pass.
  long long loop = s.isSequence     ? s.passLoop
                   : s.duration > 0 ? static_cast<long long>(s.rendered / s.duration)
                                    : 0;
  // With a duration of 1 and rendered at 1.4, a Yoyo tween is in loop 1, a backward pass, so it
  // ends on loop 2 at the end value.
  if (!PassForward(s, loop)) ++loop;
  RenderLoop(index, loop, 1, root);
  if (Alive(root)) RunCallback(s.onUpdate);
}

void TweenScheduler::RenderLoop(std::uint32_t index, long long loop, double fraction,
                                const Playing& root) {
  Slot& s = slots_[index];
  if (s.isSequence) {
    s.started = true;
    MoveSequence(index, loop, fraction, root);
    return;
  }
  if (!s.started) {
    s.started = true;
    if (s.driver) s.driver.get()->Start();
  }
  float t = s.duration > 0 ? Clamp01(static_cast<float>(fraction)) : 1.f;
  // A backward pass mirrors the time before the curve is applied: fraction 0.4 is evaluated at
  // 0.6.
  if (!PassForward(s, loop)) t = 1 - t;
  if (s.driver) s.driver.get()->Apply(Evaluate(s.ease, t), t);
}

void TweenScheduler::MoveSequence(std::uint32_t index, long long loop, double fraction,
                                  const Playing& root) {
  Slot& q = slots_[index];
  const double length = q.duration;
  const double eased =
      std::clamp(length * Evaluate(q.ease, static_cast<float>(fraction)), 0.0, length);
  if (loop < q.passLoop) {
    // An outer sequence runs backwards across this one's loops: rewind, then play forward.
    MovePlayhead(index, 0, root);
    if (!Alive(root)) return;
    q.passLoop = 0;
  }
  // Of many loops passed in one step only the last one or two matter (Yoyo keeps the parity).
  const long long gap = loop - q.passLoop;
  // From passLoop 2 to loop 7 the gap is 5 and passLoop jumps to 6; to loop 6 the gap is 4 and it
  // jumps to 4. Either way it stays even, so the pass directions hold.
  if (gap > 2) q.passLoop = loop - (gap % 2 == 0 ? 2 : 1);
  while (q.passLoop < loop) {
    // The current pass is played out to its own end before the next begins. Restart then rewinds
    // and puts the playhead before 0, as for a fresh start.
    const bool forward = PassForward(q, q.passLoop);
    MovePlayhead(index, forward ? length : 0, root);
    if (!Alive(root)) return;
    if (q.loopType == LoopType::Restart) {
      RewindChildren(index, root);
      if (!Alive(root)) return;
      q.passPosition = -1;
    } else if (!forward) {
      q.passPosition = -1;  // the next forward pass runs its start calls again
    }
    ++q.passLoop;
  }
  MovePlayhead(index, PassForward(q, loop) ? eased : length - eased, root);
}

void TweenScheduler::MovePlayhead(std::uint32_t index, double position, const Playing& root) {
  Slot& q = slots_[index];
  // While this flag is set Editable refuses changes, so items cannot grow and references into it
  // stay valid during callbacks.
  const SweepScope sweeping(q);
  const double from = q.passPosition;
  const std::size_t count = q.items.size();
  if (position >= from) {
    for (std::size_t i = 0; i < count && Alive(root); ++i) {
      const double at = q.items[i].at;
      const std::uint32_t child = q.items[i].tween;
      if (child == detail::kNoSlot) {
        // The range excludes from and includes position: a move from 0.4 to 0.6 runs a call at
        // 0.6, and the next move, from 0.6, does not run it again.
        if (from < at && at <= position) RunCallback(q.items[i].call);
        continue;
      }
      Slot& c = slots_[child];
      if (!c.alive() || !c.target->target) continue;
      if (!c.started && position < at) continue;
      const double full = FullDuration(c);
      const double local = std::clamp(position - at, 0.0, full);
      // Clamping gives exactly 0 or full outside the child's span, so equality is enough to leave
      // a resting child alone and spare its OnUpdate.
      if (c.started && local == c.rendered) continue;
      // Taken before Render, which overwrites rendered. The started test lets a child of zero
      // length complete, for which rendered < full is never true.
      const bool reachesEnd = local >= full && (!c.started || c.rendered < full);
      Render(child, local, root);
      if (reachesEnd && Alive(root)) RunCallback(c.onComplete);
    }
  } else {
    for (std::size_t i = count; i-- > 0 && Alive(root);) {
      const std::uint32_t child = q.items[i].tween;
      if (child == detail::kNoSlot) continue;
      Slot& c = slots_[child];
      if (!c.alive() || !c.target->target || !c.started) continue;
      const double local = std::clamp(position - q.items[i].at, 0.0, FullDuration(c));
      if (local != c.rendered) Render(child, local, root);
    }
  }
  q.passPosition = position;
}

void TweenScheduler::RewindChildren(std::uint32_t index, const Playing& root) {
  Slot& q = slots_[index];
  const SweepScope sweeping(q);
  for (std::size_t i = q.items.size(); i-- > 0 && Alive(root);) {
    const std::uint32_t child = q.items[i].tween;
    if (child == detail::kNoSlot) continue;
    Slot& c = slots_[child];
    if (!c.alive() || !c.target->target || !c.started) continue;
    if (c.rendered != 0) Render(child, 0, root);
    // A nested sequence goes back to its first loop with the playhead before 0, so that its start
    // calls run again in the next pass.
    if (c.isSequence) {
      c.passLoop = 0;
      c.passPosition = -1;
    }
  }
}

// --- ending ---

void TweenScheduler::CompleteNow(std::uint32_t index) {
  Slot& s = slots_[index];
  const Playing root{index, s.generation};
  // The end value is set first, then OnComplete runs, then the tween dies and OnKill runs. A
  // callback along the way may kill the tween, and then the remaining steps are skipped.
  RenderEnd(index, root);
  if (!Alive(root)) return;
  RunCallback(s.onComplete);
  if (!Alive(root)) return;
  KillNow(index, true);
}

void TweenScheduler::KillNow(std::uint32_t index, bool runOnKill) {
  if (!slots_[index].alive()) return;
  MarkDead(index);
  if (runOnKill) RunOnKill(index);
}

void TweenScheduler::MarkDead(std::uint32_t index) {
  Slot& s = slots_[index];
  if (!s.alive()) return;
  s.state = detail::SlotState::Dead;
  // The new generation cuts off existing handles at once, while the slot itself waits in dead_ so
  // that code still working with it can return.
  ++s.generation;
  dead_.push_back(index);
  reorder_ = true;
  for (const detail::SequenceItem& item : s.items) {
    if (item.tween != detail::kNoSlot) MarkDead(item.tween);
  }
}

void TweenScheduler::RunOnKill(std::uint32_t index) {
  // The tween is already dead: its slot keeps the callbacks until the phase ends.
  Slot& s = slots_[index];
  // Children run their OnKill before the sequence's own. Each call is caught separately, so one
  // that throws does not keep the others from running.
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    if (s.items[i].tween != detail::kNoSlot) RunOnKill(s.items[i].tween);
  }
  if (!s.onKill) return;
  try {
    RunCallback(s.onKill);
  } catch (...) {
    Report(index, std::current_exception());
  }
}

void TweenScheduler::Report(std::uint32_t index, const std::exception_ptr& error) {
  // The context is built only when something threw: callbacks run every frame.
  const Slot& s = slots_[index];
  const GameObject* object = OwnerObject(s.target ? s.target->target : nullptr);
  std::string context = "tween on '";
  context += object ? object->Path() : std::string("<destroyed>");
  context += '\'';
  world_.ReportException(context, error);
}

void TweenScheduler::RootKill(std::uint32_t index, bool complete) {
  Slot& s = slots_[index];
  if (!s.alive() || s.owner != detail::kNoSlot) return;
  if (!s.target->target) {
    MarkDead(index);
    return;
  }
  const Playing root{index, s.generation};
  Guarded(root, [&] {
    if (complete) {
      CompleteNow(index);
    } else {
      KillNow(index, true);
    }
  });
}

int TweenScheduler::KillTweensOf(const Object& target, bool complete) {
  const detail::Anchor* anchor = target.anchor().get();
  int killed = 0;
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = order_[i];
    const Slot& s = slots_[index];
    // Tweens inside a sequence are passed over, as they end with it. The count taken above leaves
    // out tweens that callbacks create meanwhile.
    if (!s.alive() || s.owner != detail::kNoSlot || s.target.get() != anchor) continue;
    RootKill(index, complete);
    ++killed;
  }
  return killed;
}

int TweenScheduler::KillById(std::string_view id, bool complete) {
  int killed = 0;
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = order_[i];
    const Slot& s = slots_[index];
    if (!s.alive() || s.owner != detail::kNoSlot || s.id != id) continue;
    RootKill(index, complete);
    ++killed;
  }
  return killed;
}

int TweenScheduler::activeCount() const {
  int count = 0;
  for (const std::uint32_t index : order_) {
    const Slot& s = slots_[index];
    if (s.alive() && s.owner == detail::kNoSlot && s.target->target) ++count;
  }
  return count;
}

bool TweenScheduler::IsPlaying(std::uint32_t index) const {
  for (;;) {
    const Slot& s = slots_[index];
    if (!s.alive() || !s.target->target) return false;
    // Only the outermost sequence's paused flag counts; one set on a tween before it was added has
    // no effect.
    if (s.owner == detail::kNoSlot) return !s.paused;
    index = s.owner;
  }
}

// --- sequences ---

TweenScheduler::Slot* TweenScheduler::Resolve(const detail::TweenRef& handle) {
  TweenScheduler* owner = handle.scheduler();
  if (!owner) return nullptr;
  if (owner != this) throw std::invalid_argument("a tween of another world cannot join this one");
  return Find(handle.index(), handle.generation());
}

TweenScheduler::Slot& TweenScheduler::Editable(std::uint32_t sequence) {
  Slot& q = slots_[sequence];
  if (q.inSweep) throw std::logic_error("a sequence cannot change while it plays its timeline");
  // Its parent laid it out by its length when it was added.
  if (q.owner != detail::kNoSlot)
    throw std::logic_error("a sequence inside another cannot change: build it before adding it");
  return q;
}

void TweenScheduler::Adopt(std::uint32_t sequence, const detail::TweenRef& tween, double at) {
  const std::uint32_t child = tween.index();
  Slot& c = slots_[child];
  if (c.owner != detail::kNoSlot) throw std::logic_error("this tween is already in a sequence");
  for (std::uint32_t up = sequence; up != detail::kNoSlot; up = slots_[up].owner) {
    if (up == child) throw std::logic_error("a sequence cannot hold itself");
  }
  Slot& q = slots_[sequence];
  c.owner = sequence;
  c.rendered = 0;
  reorder_ = true;
  q.items.push_back({std::max(0.0, at), child, {}});
  // The item's time already contains the child's delay. A 1 s tween at 0.3 needs a timeline of 1.3
  // s, so one of 1.5 s keeps its length.
  q.duration = std::max(q.duration, static_cast<float>(q.items.back().at + FullDuration(c)));
}

void TweenScheduler::Append(const detail::TweenRef& sequence, const detail::TweenRef& tween) {
  Slot* q = Resolve(sequence);
  Slot* c = Resolve(tween);
  if (!q || !c) return;
  Editable(sequence.index());
  // lastInsert takes the time without the delay. On a 2 s timeline a 1 s tween with a delay of 0.5
  // sits at 2.5, the length becomes 3.5 and a Join starts from 2.
  const double at = q->duration;
  Adopt(sequence.index(), tween, at + c->delay);
  q->lastInsert = at;
}

void TweenScheduler::Join(const detail::TweenRef& sequence, const detail::TweenRef& tween) {
  Slot* q = Resolve(sequence);
  Slot* c = Resolve(tween);
  if (!q || !c) return;
  Editable(sequence.index());
  // lastInsert is left as it is, so several joins in a row share one starting point.
  Adopt(sequence.index(), tween, q->lastInsert + c->delay);
}

void TweenScheduler::Insert(const detail::TweenRef& sequence, double time,
                            const detail::TweenRef& tween) {
  Slot* q = Resolve(sequence);
  Slot* c = Resolve(tween);
  if (!q || !c) return;
  Editable(sequence.index());
  // Negative times become 0, and so does NaN: std::max returns its first argument when the
  // comparison fails.
  time = std::max(0.0, time);
  Adopt(sequence.index(), tween, time + c->delay);
  q->lastInsert = time;
}

void TweenScheduler::AppendInterval(const detail::TweenRef& sequence, double seconds) {
  Slot* q = Resolve(sequence);
  if (!q) return;
  Editable(sequence.index());
  q->duration += Sanitized(static_cast<float>(seconds));
}

void TweenScheduler::InsertCall(const detail::TweenRef& sequence, double time,
                                std::function<void()> call, bool append) {
  Slot* q = Resolve(sequence);
  if (!q) return;
  Editable(sequence.index());
  // A call has no length, so the timeline grows only when the call lies beyond its end. lastInsert
  // stays, so a later Join still aligns with the last tween.
  const double at = append ? q->duration : std::max(0.0, time);
  q->items.push_back({at, detail::kNoSlot, std::move(call)});
  q->duration = std::max(q->duration, static_cast<float>(at));
}

}  // namespace eng
