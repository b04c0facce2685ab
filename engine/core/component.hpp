#pragma once
// A behaviour attached to a game object, driven by the world through its lifecycle hooks.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/inspector.hpp"
#include "engine/core/object.hpp"
#include "engine/core/pointer_event.hpp"
#include "engine/flow/routine.hpp"
#include "engine/flow/routine_scheduler.hpp"

namespace eng {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

  template <class T>
  T* GetComponent() const;

  // Routines and delayed calls belong to this component (see engine/flow/routine.hpp).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  RoutineId Invoke(std::function<void()> call, double seconds);
  void CancelInvoke();

  // Name of the component class as the game names it; declared by LK_COMPONENT.
  virtual std::string_view TypeName() const = 0;
  // The named fields, declared by LK_FIELDS.
  virtual void InspectFields(Inspector&) const {}
  // What the automation runner reads as `text`, `interactable` and `value` of an object.
  virtual std::optional<std::string> InspectText() const { return std::nullopt; }
  virtual std::optional<bool> InspectInteractable() const { return std::nullopt; }
  virtual std::optional<std::string> InspectValue() const { return std::nullopt; }

  // --- lifecycle, called by the world ---
  // The world stops calling a frame hook (Update, FixedUpdate, LateUpdate) that a class does
  // not override: these base versions note that they ran. An override never calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { unusedFrameHooks_ |= kUpdateHook; }
  virtual void FixedUpdate() { unusedFrameHooks_ |= kFixedUpdateHook; }
  virtual void LateUpdate() { unusedFrameHooks_ |= kLateUpdateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // This object was moved under another parent; a child of this object was moved in, moved
  // out or given another place among its siblings.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Pointer on this object's collider or user-interface element.
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  // Whether this component takes pointer presses (UI hit tests and colliders ask).
  virtual bool ReceivesPointer() const { return false; }

 private:
  friend class GameObject;
  friend class World;
  enum FrameHook : unsigned { kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4 };

  GameObject* owner_ = nullptr;    // the object that owns this component
  unsigned unusedFrameHooks_ = 0;  // FrameHook bits of the hooks found not overridden
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool dying_ = false;          // its destruction is being carried out
  long long order_ = 0;         // creation order within the world
};

}  // namespace eng

#include "engine/core/game_object.hpp"

namespace eng {
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && !dying_ && owner_->activeInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
}  // namespace eng
