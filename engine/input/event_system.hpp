#pragma once
// Routes the primary pointer, in the frame's input phase after Input has applied the frame's
// transition. A press hits the user interface first, topmost element first: the pressed target
// is the nearest object up from the hit element with a component that receives the pointer,
// and all such components of it get OnPointerDown. Only when no element is hit does the
// topmost world collider's object get it. A release sends OnPointerUp to the pressed target,
// and OnPointerClick too when it happens over that same target. A drag goes to the nearest
// DragHandler above the pressed element once the pointer has moved past `dragThreshold`. A press
// on a world collider that slides past that distance (the camera follows the finger) ends
// without a click.

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/pointer_event.hpp"
#include "engine/input/drag_handler.hpp"

namespace eng {

class Component;
class GameObject;
class Input;
class UiHitTest;
class World;

class EventSystem {
 public:
  explicit EventSystem(World& world);
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Interface units (canvas units of the 1080 x 1920 reference) the pointer must move before a
  // drag begins.
  float dragThreshold = 20;

  // The interface's hit test, or null for none; the caller keeps it alive while it is set.
  void SetUiHitTest(UiHitTest* test) { ui_ = test; }

  // Whether the pointer is over a user-interface element that blocks hits.
  bool IsPointerOverUI() const;
  // Whether the press that is held now began over such an element (a camera drag that began
  // on a button must not move the camera even once the finger has left the button).
  bool pressStartedOverUI() const { return pressOverUi_; }
  // The object that took the press now held, or null.
  GameObject* pressedObject() const { return pressed_.get(); }
  bool dragging() const { return dragging_; }

  // --- hit tests, for the game and the automation runner ---
  // The topmost user-interface object at a screen point, whether or not it takes the pointer.
  GameObject* UiHitAt(Vec2 screenPoint) const;
  // The object of the topmost world collider at a screen point (through the main camera).
  GameObject* WorldHitAt(Vec2 screenPoint) const;

 private:
  struct Target {
    GameObject* object = nullptr;  // receives the press, or null
    bool overUi = false;
  };

  void Route();
  void Press();
  void Release();
  void NoteSlide();
  void FollowDrag();
  Target TargetAt(Vec2 screenPoint, Component** dragHandler) const;
  PointerEvent MakeEvent(Vec2 screenPoint) const;
  // Calls `handler` on every active component of `object` that receives the pointer.
  template <class F>
  void SendToReceivers(GameObject& object, const char* what, PointerEvent& event, F&& handler);
  PointerDrag MakeDrag() const;
  // Screen pixels per interface unit; 1 without an interface.
  float UnitScale() const;

  World& world_;
  Input& input_;
  UiHitTest* ui_ = nullptr;
  Ref<GameObject> pressed_;
  Ref<Component> dragTarget_;
  bool pressOverUi_ = false;
  bool clickable_ = false;
  bool dragging_ = false;
  Vec2 pressPosition_{};
  Vec2 lastDragPosition_{};
};

}  // namespace eng
