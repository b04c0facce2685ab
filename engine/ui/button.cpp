/*
 * Turns pointer events into clicks and shows the button's state through its graphic and its scale.
 * A press saves the scale in restScale_ and shrinks the transform; Release puts it back on pointer
 * up, on disabling or when interaction is switched off.
 */
#include "engine/ui/button.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void Button::InspectFields(Inspector& inspector) const {
  inspector.Field("interactable", interactable_);
  inspector.Field("targetGraphic", targetGraphic);
  inspector.Field("clickActions", clickActions);
}

void Button::Awake() {
  UiBehaviour::Awake();
  // A graphic that is already set wins over the button's own Image.
  if (!targetGraphic) targetGraphic = GetComponent<Image>();
}

void Button::OnEnable() {
  ShowLook(IsInteractable());
}

void Button::OnDisable() {
  Release();  // a button hidden while held must not stay shrunk
}

bool Button::IsInteractable() const {
  return interactable_ && GroupsAllowInteraction(rectTransform());
}

void Button::setInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) Release();
  ShowLook(IsInteractable());
}

void Button::ShowLook(bool usable) {
  if (!targetGraphic) targetGraphic = GetComponent<Image>();  // added after the button
  if (Graphic* graphic = targetGraphic.get()) graphic->setDisabledLook(!usable);
}

void Button::OnCanvasLayout(const UiLayoutState& state) {
  // Takes the groups' answer from the layout state instead of asking GroupsAllowInteraction again.
  ShowLook(interactable_ && state.interactable);
}

void Button::AddClickAction(const Object& owner, std::string name, std::function<void()> call) {
  clickActions.push_back(
      ClickAction{std::move(name), Ref<Object>(const_cast<Object*>(&owner)), std::move(call)});
}

void Button::OnPointerDown(PointerEvent&) {
  // Without the held_ test, a second press would save the shrunk scale as the one to restore.
  if (!IsInteractable() || held_) return;
  held_ = true;
  restScale_ = transform().localScale();
  transform().setLocalScale(restScale_ * kPressedScale);
}

void Button::OnPointerUp(PointerEvent&) {
  Release();
}

void Button::Release() {
  // Without a press, restScale_ may be out of date and must not be written.
  if (!held_) return;
  held_ = false;
  transform().setLocalScale(restScale_);
}

void Button::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  // Each wired call runs on its own, so that one that fails does not stop the others.
  const std::vector<ClickAction> actions = clickActions;
  // Loops over a copy, because a call may change clickActions and invalidate its iterators.
  for (const ClickAction& action : actions) {
    if (!action.owner || !action.call) continue;
    world().Guard(*this, "onClick " + action.name, action.call);
  }
  // Sent after the wired calls, even when there are none.
  onClick.Send();
}

}  // namespace eng
