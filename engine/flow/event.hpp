#pragma once
// An event with ordered listeners. Send calls the listeners registered before it began, in
// order, skipping those whose owner has been destroyed; it is re-entrant. Listeners are never
// removed by hand; dead ones are pruned so lists do not grow with the objects a session makes.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.hpp"

namespace eng {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  void AddListener(const Object& owner, Callback callback) {
    Add(owner.anchor(), std::move(callback));
  }
  template <class C>
  void AddListener(C* owner, void (C::*method)(Args...)) {
    Add(owner->anchor(), [owner, method](Args... args) { (owner->*method)(args...); });
  }
  // A listener that no object owns: it lives as long as the event.
  void AddListener(Callback callback) { Add(nullptr, std::move(callback)); }

  void Send(const Args&... args) {
    ++sending_;
    struct Done {
      int& depth;
      ~Done() { --depth; }
    } done{sending_};
    // Only the listeners present at the start; a deque keeps references stable while a
    // listener registers another one.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Listener& l = listeners_[i];
      if (l.owner && !l.owner->target) continue;
      l.callback(args...);
    }
  }

  std::size_t LiveListenerCount() const {
    std::size_t n = 0;
    for (const auto& l : listeners_) n += (!l.owner || l.owner->target) ? 1 : 0;
    return n;
  }
  std::size_t StoredListenerCount() const { return listeners_.size(); }

 private:
  struct Listener {
    std::shared_ptr<detail::Anchor> owner;
    Callback callback;
  };

  void Add(std::shared_ptr<detail::Anchor> owner, Callback callback) {
    if (sending_ == 0 && listeners_.size() >= pruneAt_) Prune();
    listeners_.push_back(Listener{std::move(owner), std::move(callback)});
  }

  void Prune() {
    std::erase_if(listeners_, [](const Listener& l) { return l.owner && !l.owner->target; });
    pruneAt_ = std::max<std::size_t>(kMinPrune, listeners_.size() * 2);
  }

  static constexpr std::size_t kMinPrune = 16;
  std::deque<Listener> listeners_;
  std::size_t pruneAt_ = kMinPrune;
  int sending_ = 0;
};

}  // namespace eng
