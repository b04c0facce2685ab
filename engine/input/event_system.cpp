/*
 * Turns the pointer state kept by Input into press, release, click and drag calls on components.
 * Each frame Route takes at most one branch: Press records the target, the drag handler and the
 * start point, held frames check for a slide and feed the drag, and Release delivers the outcome
 * and clears the state. Targets are held as Ref and looked up again between steps, because
 * handlers may destroy objects in the meantime.
 */
#include "engine/input/event_system.hpp"

#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/collider_2d.hpp"
#include "engine/input/input.hpp"
#include "engine/input/physics_2d.hpp"
#include "engine/input/ui_hit_test.hpp"
#include "engine/render/camera.hpp"

namespace eng {
namespace {

bool HasReceiver(const GameObject& object) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const Component& c = object.component(i);
    if (c.isActiveAndEnabled() && c.ReceivesPointer()) return true;
  }
  return false;
}

// The climb starts at the hit element itself, so an inner handler wins over an outer one. A
// handler that is disabled or declines drags is passed over and the search goes on upwards.
Component* DragHandlerAbove(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      Component& c = o->component(i);
      const auto* handler = dynamic_cast<const DragHandler*>(&c);
      if (handler && c.isActiveAndEnabled() && handler->WantsDrag()) return &c;
    }
  }
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), input_(world.Service<Input>()) {
  // Input made its hook first, so the frame's transition is applied when this one runs.
  world.AddFrameHook(FramePhase::Input, [this] { Route(); });
}

float EventSystem::UnitScale() const {
  return ui_ ? ui_->UnitScale() : 1;
}

void EventSystem::Route() {
  // Layout runs first so that the hit tests and the unit scale used below are current.
  if (ui_) ui_->Layout();
  // Down must be tested before held, as Input reports both in the frame of a press; the other way
  // round Press would not run.
  if (input_.GetMouseButtonDown(0)) {
    Press();
  } else if (input_.GetMouseButton(0)) {
    NoteSlide();
    FollowDrag();
  } else if (input_.GetMouseButtonUp(0)) {
    NoteSlide();
    FollowDrag();  // the release may come with a last move
    Release();
  }
}

EventSystem::Target EventSystem::TargetAt(Vec2 screenPoint, Component** dragHandler) const {
  Target target;
  // An interface hit settles the matter even if nothing up its chain receives the pointer: the
  // target then has overUi set and a null object, and the world behind it is not pressed.
  if (GameObject* hit = ui_ ? ui_->TopmostAt(screenPoint) : nullptr) {
    target.overUi = true;
    for (GameObject* o = hit; o; o = o->parent()) {
      if (HasReceiver(*o)) {
        target.object = o;
        break;
      }
    }
    if (dragHandler) *dragHandler = DragHandlerAbove(hit);
    return target;
  }
  // In the world only the hit object itself can take the press; its parents and the colliders
  // beneath it are not tried.
  if (GameObject* hit = WorldHitAt(screenPoint); hit && HasReceiver(*hit)) target.object = hit;
  return target;
}

PointerEvent EventSystem::MakeEvent(Vec2 screenPoint) const {
  PointerEvent event;
  event.screenPosition = screenPoint;
  // At 2 screen pixels per unit, screen point (300, 80) becomes canvas point (150, 40).
  event.canvasPosition = screenPoint / UnitScale();
  if (const Camera* camera = Camera::Main(world_)) {
    event.worldPosition = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  }
  return event;
}

template <class F>
void EventSystem::SendToReceivers(GameObject& object, const char* what, PointerEvent& event,
                                  F&& handler) {
  // Taken first: a handler may add components or destroy this very object.
  std::vector<Ref<Component>> receivers;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& c = object.component(i);
    if (c.isActiveAndEnabled() && c.ReceivesPointer()) receivers.emplace_back(&c);
  }
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.get();
    // An earlier handler may have destroyed or disabled this component since the list was taken.
    if (!c || !c->isActiveAndEnabled()) continue;
    world_.Guard(*c, what, [&] { handler(*c, event); });
    // A handler that marks the event as used keeps it from the components after it.
    if (event.used) break;
  }
}

PointerDrag EventSystem::MakeDrag() const {
  const Vec2 position = input_.mousePosition();
  return {pressPosition_, position, position - lastDragPosition_};
}

void EventSystem::Press() {
  const Vec2 point = input_.mousePosition();
  Component* dragHandler = nullptr;
  const Target target = TargetAt(point, &dragHandler);
  pressed_ = target.object;
  // Set even if no object takes the press, so a drag can begin on an element without a receiver.
  // It is null for a press on the world, since TargetAt fills it only for interface hits.
  dragTarget_ = dragHandler;
  pressOverUi_ = target.overUi;
  clickable_ = target.object != nullptr;
  dragging_ = false;
  pressPosition_ = lastDragPosition_ = point;
  if (!target.object) return;
  PointerEvent event = MakeEvent(point);
  SendToReceivers(*target.object, "OnPointerDown", event,
                  [](Component& c, PointerEvent& e) { c.OnPointerDown(e); });
}

void EventSystem::NoteSlide() {
  // A finger that slid over the world was moving the camera, not tapping what it started on;
  // the world moves with it, so the release would otherwise land on that same object.
  if (!clickable_ || pressOverUi_) return;
  // At 2 pixels per unit the default threshold of 20 becomes 40 screen pixels. Once clickable_ is
  // cleared, sliding back does not bring the click back.
  const float threshold = dragThreshold * UnitScale();
  if ((input_.mousePosition() - pressPosition_).Length() >= threshold) clickable_ = false;
}

void EventSystem::FollowDrag() {
  Component* target = dragTarget_.get();
  if (!target) return;
  auto* handler = dynamic_cast<DragHandler*>(target);
  const Vec2 point = input_.mousePosition();
  if (!dragging_) {
    const float threshold = dragThreshold * UnitScale();
    if ((point - pressPosition_).Length() < threshold) return;
    // Asked again because the answer may have changed since the press. A refusal drops the drag
    // until the next press, while the current press carries on.
    if (!target->isActiveAndEnabled() || !handler->WantsDrag()) {
      dragTarget_.reset();
      return;
    }
    dragging_ = true;
    // The drag takes over: a press on something else below it ends without a click.
    if (GameObject* pressed = pressed_.get(); pressed && pressed != &target->gameObject()) {
      PointerEvent event = MakeEvent(point);
      SendToReceivers(*pressed, "OnPointerUp", event,
                      [](Component& c, PointerEvent& e) { c.OnPointerUp(e); });
      // With the target cleared, Release does not send it a second OnPointerUp.
      pressed_.reset();
      clickable_ = false;
    }
    // The drag starts where the press did, so the point grabbed stays under the finger.
    lastDragPosition_ = pressPosition_;
    // The begin call reports no movement; the first OnDrag makes up the distance. A press at x =
    // 100 that has reached x = 125 begins at 100 and then gets a delta of 25.
    const PointerDrag begin{pressPosition_, pressPosition_, {}};
    world_.Guard(*target, "OnBeginDrag", [&] { handler->OnBeginDrag(begin); });
  }
  // A resting pointer sends nothing. The active check is needed here too, as OnBeginDrag may have
  // disabled the component.
  if (point == lastDragPosition_ || !target->isActiveAndEnabled()) return;
  // MakeDrag must run before lastDragPosition_ moves on, or the delta would be zero.
  const PointerDrag drag = MakeDrag();
  lastDragPosition_ = point;
  world_.Guard(*target, "OnDrag", [&] { handler->OnDrag(drag); });
}

void EventSystem::Release() {
  const Vec2 point = input_.mousePosition();
  // What is under the pointer is decided before any handler can change it.
  const Target over = clickable_ ? TargetAt(point, nullptr) : Target{};
  if (GameObject* pressed = pressed_.get()) {
    PointerEvent event = MakeEvent(point);
    SendToReceivers(*pressed, "OnPointerUp", event,
                    [](Component& c, PointerEvent& e) { c.OnPointerUp(e); });
  }
  // Looked up again because OnPointerUp may have destroyed the object.
  if (GameObject* pressed = pressed_.get(); pressed && clickable_ && over.object == pressed) {
    PointerEvent event = MakeEvent(point);
    SendToReceivers(*pressed, "OnPointerClick", event,
                    [](Component& c, PointerEvent& e) { c.OnPointerClick(e); });
  }
  // Unlike OnDrag, the end goes even to a component disabled during the drag, so a begun drag is
  // closed as long as its component exists. The delta is zero if FollowDrag has just delivered the
  // last move.
  if (Component* target = dragTarget_.get(); target && dragging_) {
    auto* handler = dynamic_cast<DragHandler*>(target);
    const PointerDrag end = MakeDrag();
    world_.Guard(*target, "OnEndDrag", [&] { handler->OnEndDrag(end); });
  }
  pressed_.reset();
  dragTarget_.reset();
  pressOverUi_ = false;
  clickable_ = false;
  dragging_ = false;
}

bool EventSystem::IsPointerOverUI() const {
  // Tests against the layout as it stands, without refreshing it as UiHitAt does.
  return ui_ && ui_->TopmostAt(input_.mousePosition());
}

GameObject* EventSystem::UiHitAt(Vec2 screenPoint) const {
  if (!ui_) return nullptr;
  ui_->Layout();  // asked between frames: what the next frame will see
  return ui_->TopmostAt(screenPoint);
}

GameObject* EventSystem::WorldHitAt(Vec2 screenPoint) const {
  const Camera* camera = Camera::Main(world_);
  if (!camera) return nullptr;
  const Vec3 point = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  Collider2D* collider = Physics2D::OverlapPoint(world_, point.xy());
  return collider ? &collider->gameObject() : nullptr;
}

}  // namespace eng
