#include "engine/ui/canvas_group.hpp"

#include "engine/ui/rect_transform.hpp"

namespace eng {

void CanvasGroup::InspectFields(Inspector& inspector) const {
  inspector.Field("alpha", alpha_);
  inspector.Field("interactable", interactable);
  inspector.Field("blocksRaycasts", blocksRaycasts);
}

bool GroupsAllowInteraction(const RectTransform& rect) {
  for (const RectTransform* r = &rect; r; r = r->ParentRectTransform()) {
    for (const UiBehaviour* part : r->Parts()) {
      if ((part->uiRoles() & kUiGroup) && part->isActiveAndEnabled() &&
          !static_cast<const CanvasGroup*>(part)->interactable) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace eng
