#pragma once
// Runs the routines and delayed calls of a world's components, once per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/routine.hpp"

namespace eng {

class Component;
namespace detail {
struct Anchor;
}

// Identifies a started routine for StopRoutine; 0 is never used.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

enum class RoutineKinds { Routines, DelayedCalls, All };

class RoutineScheduler {
 public:
  // Reports an exception thrown inside a routine body (owner, what).
  using ErrorSink = std::function<void(Component& owner, const std::exception_ptr&)>;

  RoutineScheduler(const long long& frame, const double& time, ErrorSink onError);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the body at once up to its first wait. `delayedCall` routines survive deactivation.
  RoutineId Start(Component& owner, Routine routine, bool delayedCall = false);
  void Stop(RoutineId id);
  void StopAll(const Component& owner, RoutineKinds kinds = RoutineKinds::All);
  bool IsRunning(RoutineId id) const;
  int CountFor(const Component& owner) const;

  // Resumes every routine whose wait has ended. Routines started meanwhile wait for the next frame.
  void Tick();
  std::size_t size() const { return entries_.size(); }

  long long frame() const { return frame_; }
  double time() const { return time_; }

 private:
  struct Entry {
    RoutineId id;
    std::shared_ptr<detail::Anchor> owner;
    Component* ownerComponent;  // valid while owner->target is set
    std::coroutine_handle<> root;
    bool delayedCall;
    bool stopRequested = false;
    bool finished = false;
    int driving = 0;  // > 0 while some Drive call is inside this routine
  };
  // Advances one routine as far as it can go now; returns false when it has ended.
  bool Drive(Entry& entry);
  void DestroyChain(std::coroutine_handle<> root);
  void Compact();

  const long long& frame_;
  const double& time_;
  ErrorSink onError_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  bool needsCompact_ = false;
};

}  // namespace eng
