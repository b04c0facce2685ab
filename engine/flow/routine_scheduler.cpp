/*
 * Drives routines through their waits, keeping for each an entry with the root of its chain of
 * nested routines. Start runs a new one at once and Tick gives the stored ones their turn; both go
 * through Drive, which tests the innermost routine's wait and resumes it until something has to
 * wait. When Drive returns false, its caller destroys the chain and marks the entry finished, and
 * Compact erases it later.
 */
#include "engine/flow/routine_scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"

namespace eng {
namespace {

using Promise = Routine::promise_type;

Promise& PromiseOf(std::coroutine_handle<> h) {
  return std::coroutine_handle<Promise>::from_address(h.address()).promise();
}

// Game time is a sum of frame times; allow for its rounding when comparing with an end time.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

// Frame and time are held by reference, so the caller's variables must outlive the scheduler, and
// each test sees their current values.
RoutineScheduler::RoutineScheduler(const long long& frame, const double& time, ErrorSink onError)
    : frame_(frame), time_(time), onError_(std::move(onError)) {}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) {
    // A finished entry's frames are already gone; destroying them again would be a double free.
    if (!e->finished) DestroyChain(e->root);
  }
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, bool delayedCall) {
  if (!routine.valid()) return {};
  auto handle = routine.Release();
  handle.promise().scheduler = this;
  // Entries live on the heap so that references to them survive when a nested Start grows the
  // vector.
  auto entry = std::make_unique<Entry>(
      Entry{RoutineId{nextId_++}, owner.anchor(), &owner, handle, delayedCall});
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  if (!Drive(e)) {
    DestroyChain(e.root);
    e.finished = true;
    needsCompact_ = true;
    // Drive calls further up the stack still refer to their entries, and a Tick above them walks
    // by index, so erasing waits until none is active.
    if (depth_ == 0) Compact();
    return {};
  }
  return e.id;
}

bool RoutineScheduler::Drive(Entry& e) {
  ++depth_;
  ++e.driving;
  struct Restore {
    RoutineScheduler& s;
    Entry& e;
    ~Restore() {
      --e.driving;
      --s.depth_;
    }
  } restore{*this, e};
  // An entry can be driven from inside another's body (a routine starting a routine); it must
  // not be driven again while it runs, so stops are deferred through `stopRequested`.
  for (;;) {
    if (e.stopRequested || !e.owner->target) return false;
    std::coroutine_handle<> leaf = e.root;
    while (PromiseOf(leaf).child) leaf = PromiseOf(leaf).child;
    Promise& p = PromiseOf(leaf);
    if (leaf.done()) {
      // An error in a child ends the whole chain: it goes to the sink and is not rethrown into the
      // awaiting routine.
      if (p.error) {
        if (onError_) onError_(*e.ownerComponent, p.error);
        return false;
      }
      if (leaf == e.root) return false;
      Promise& parent = PromiseOf(p.parent);
      parent.child = {};
      // Lets the parent resume on the next pass of this loop, in the same frame in which its child
      // ended.
      parent.wait = detail::WaitKind::None;
      leaf.destroy();
      continue;
    }
    bool ready = false;
    try {
      switch (p.wait) {
        case detail::WaitKind::Start:
        case detail::WaitKind::None:
          ready = true;
          break;
        case detail::WaitKind::NextFrame:
          ready = frame_ > p.frame;
          break;
        case detail::WaitKind::Seconds:
          // Wait(0.5) begun in frame 10 at time 2.0 ends in the first later frame whose time
          // reaches 2.5; even Wait(0) lasts until frame 11.
          ready = frame_ > p.frame && time_ + kTimeEpsilon >= p.endTime;
          break;
        case detail::WaitKind::Until:
          ready = p.condition && p.condition();
          break;
        case detail::WaitKind::While:
          ready = !p.condition || !p.condition();
          break;
        case detail::WaitKind::Child:
          ready = false;
          break;
      }
    } catch (...) {
      if (onError_) onError_(*e.ownerComponent, std::current_exception());
      return false;
    }
    if (!ready) return true;
    // Cleared before resuming because the body stores its next wait in the same promise; clearing
    // afterwards would wipe it out.
    p.wait = detail::WaitKind::None;
    p.condition = nullptr;
    leaf.resume();
  }
}

void RoutineScheduler::DestroyChain(std::coroutine_handle<> root) {
  std::vector<std::coroutine_handle<>> chain;
  for (auto h = root; h; h = PromiseOf(h).child) chain.push_back(h);
  // Innermost first, as a child may hold references to locals in its parent's frame.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id != id || e->finished) continue;
    if (e->driving > 0) {
      // The routine is somewhere up the call stack: its frames must outlive this call.
      e->stopRequested = true;
    } else {
      DestroyChain(e->root);
      e->finished = true;
    }
    needsCompact_ = true;
    return;
  }
}

void RoutineScheduler::StopAll(const Component& owner, RoutineKinds kinds) {
  for (auto& e : entries_) {
    if (e->finished || e->ownerComponent != &owner) continue;
    if (kinds == RoutineKinds::Routines && e->delayedCall) continue;
    if (kinds == RoutineKinds::DelayedCalls && !e->delayedCall) continue;
    Stop(e->id);
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    // A routine stopped from inside its own body counts as ended at once, though its frames remain
    // until Drive returns.
    return e->id == id && !e->finished && !e->stopRequested;
  });
}

int RoutineScheduler::CountFor(const Component& owner) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->ownerComponent == &owner && !e->finished && !e->stopRequested;
  }));
}

void RoutineScheduler::Tick() {
  // The count is fixed up front: a routine started during the loop has already run to its first
  // wait and gets its next turn in the next Tick.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.finished) continue;
    if (e.stopRequested || !e.owner->target || !Drive(e)) {
      DestroyChain(e.root);
      e.finished = true;
      needsCompact_ = true;
    }
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

}  // namespace eng
