#pragma once
// Base of everything that lives in a world and can be referenced weakly: objects and components.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace eng {

class Object;

namespace detail {
// Shared between an object and every weak reference to it; cleared when the object dies.
struct Anchor {
  Object* target;
};
}  // namespace detail

class Object {
 public:
  Object() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
  virtual ~Object() { anchor_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
};

// Thrown when code uses a reference whose target is missing or destroyed; the guarded call that
// used it ends and the error is logged, as a missing scene reference should.
class MissingReferenceError : public std::runtime_error {
 public:
  explicit MissingReferenceError(const std::type_info& type);
};

// A weak reference to an object or component: reads as empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* target)          // NOLINT(google-explicit-constructor)
      : target_(target), anchor_(target ? target->anchor() : nullptr) {}
  Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(
      const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : Ref(other.get()) {}

  T* get() const noexcept { return anchor_ && anchor_->target ? target_ : nullptr; }
  // The target as an Object; usable where T is only declared.
  Object* object() const noexcept { return anchor_ ? anchor_->target : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const noexcept { return get() != nullptr; }
  void reset() noexcept { *this = Ref(); }

  // The same target, as another type, or empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

 private:
  T& Checked() const {
    T* target = get();
    if (!target) throw MissingReferenceError(typeid(T));
    return *target;
  }

  T* target_ = nullptr;
  std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace eng
