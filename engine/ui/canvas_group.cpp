/*
 * Tells widgets whether the groups around them allow use, and marks the layout dirty when that
 * answer may have changed. Alpha and blocksRaycasts need no mark, since painting and hit testing
 * read them each time.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/ui/rect_transform.hpp"

namespace eng {

void CanvasGroup::InspectFields(Inspector& inspector) const {
  inspector.Field("alpha", alpha_);
  inspector.Field("interactable", interactable_);
  inspector.Field("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::setInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  rectTransform().MarkLayoutDirty();  // the widgets below show whether they can be used
}

void CanvasGroup::OnEnable() {
  rectTransform().MarkLayoutDirty();
}

void CanvasGroup::OnDisable() {
  rectTransform().MarkLayoutDirty();
}

// Starts at `rect` itself, so a group on the same object counts, and one refusal anywhere above is
// enough.
bool GroupsAllowInteraction(const RectTransform& rect) {
  for (const RectTransform* r = &rect; r; r = r->ParentRectTransform()) {
    for (const UiBehaviour* part : r->Parts()) {
      if ((part->uiRoles() & kUiGroup) && part->isActiveAndEnabled() &&
          !static_cast<const CanvasGroup*>(part)->interactable()) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace eng
