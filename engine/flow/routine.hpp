#pragma once
// Timed routines on C++20 coroutines. A routine is a member function returning Routine:
//
//   Routine Fade() { co_await Wait(0.5f); co_await NextFrame(); co_await OtherRoutine(); }
//
// Start it with Component::StartRoutine(Fade()). It runs at once up to its first wait and then
// once per frame, in the routine phase, while its component lives and its object is active.
// Lambdas may be routines only when they capture nothing: captures die with the lambda object,
// the coroutine frame keeps only its parameters.

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

class RoutineScheduler;

namespace detail {

enum class WaitKind { Start, None, NextFrame, Seconds, Until, While, Child };

struct RoutinePromiseBase {
  WaitKind wait = WaitKind::Start;
  long long frame = 0;              // frame in which the wait began
  double endTime = 0;               // for Seconds
  std::function<bool()> condition;  // for Until / While
  std::coroutine_handle<> child;    // routine awaited by this one
  std::coroutine_handle<> parent;   // routine awaiting this one
  std::exception_ptr error;
  RoutineScheduler* scheduler = nullptr;
};

}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::RoutinePromiseBase {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child; the awaiting routine goes on when the child ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parentHandle) noexcept {
      Attach(parentHandle.promise(), parentHandle);
    }
    void await_resume() const noexcept {}
    ChildAwaiter(Handle h) : child(h) {}  // NOLINT(google-explicit-constructor)
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    ~ChildAwaiter();

   private:
    void Attach(detail::RoutinePromiseBase& parent, std::coroutine_handle<> parentHandle) noexcept;
    bool attached_ = false;
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// --- What a routine can wait for ---

struct WaitAwaiter {
  detail::WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const;
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Suspend(h.promise());
  }
  void await_resume() const noexcept {}

 private:
  void Suspend(detail::RoutinePromiseBase& promise);
};

// Ends in the first frame, after this one, whose game time reaches now + seconds.
inline WaitAwaiter Wait(double seconds) {
  return {detail::WaitKind::Seconds, seconds, {}};
}
// Ends in the next frame's routine phase.
inline WaitAwaiter NextFrame() {
  return {detail::WaitKind::NextFrame, 0, {}};
}
namespace detail {
// GCC 12 destroys a closure temporary twice when it stands in a co_await expression and captures
// something with a destructor (a shared_ptr, a string): a use after free. Such a condition must
// be named first; a closure of pointers, `this` and numbers is safe as a temporary.
template <class F>
constexpr bool kSafeCondition =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

// Goes on at once when the condition already holds, otherwise in the first frame it holds.
template <class F>
WaitAwaiter Until(F&& condition) {
  static_assert(detail::kSafeCondition<F>,
                "name a condition that captures objects with destructors before awaiting it: "
                "auto done = [load] { return load->isDone; }; co_await Until(done);");
  return {detail::WaitKind::Until, 0, std::function<bool()>(std::forward<F>(condition))};
}
template <class F>
WaitAwaiter While(F&& condition) {
  static_assert(detail::kSafeCondition<F>,
                "name a condition that captures objects with destructors before awaiting it: "
                "auto busy = [job] { return job->running; }; co_await While(busy);");
  return {detail::WaitKind::While, 0, std::function<bool()>(std::forward<F>(condition))};
}

}  // namespace eng
