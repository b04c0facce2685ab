#include "engine/ui/ui_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void LayOutObject(RectTransform& rect, const std::vector<UiBehaviour*>& parts,
                  const Rect& parentRect, UiLayoutState& state) {
  for (const UiBehaviour* part : parts) {
    if ((part->uiRoles() & kUiGroup) && part->isActiveAndEnabled()) {
      state.interactable =
          state.interactable && static_cast<const CanvasGroup*>(part)->interactable;
    }
  }
  rect.ApplyIn(parentRect);
  for (UiBehaviour* part : parts) {
    if ((part->uiRoles() & kUiLayout) && part->isActiveAndEnabled()) part->OnCanvasLayout(state);
  }
}

void LayoutTree(GameObject& object, RectTransform* rect, const Rect& parentRect,
                UiLayoutState state, bool includeInactive) {
  if (!includeInactive && !object.activeInHierarchy()) return;
  if (rect) LayOutObject(*rect, rect->Parts(), parentRect, state);
  LayoutChildren(object, rect, rect ? rect->RectIn(parentRect) : Rect{}, state, includeInactive);
}

void LayoutChildren(GameObject& object, RectTransform* rect, const Rect& bounds,
                    const UiLayoutState& state, bool includeInactive) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    LayoutTree(object.child(i), RectOfChild(object, rect, i), bounds, state, includeInactive);
  }
}

UiLayoutState LayoutStateAbove(const RectTransform& rect) {
  UiLayoutState state;
  const RectTransform* parent = rect.ParentRectTransform();
  state.interactable = !parent || GroupsAllowInteraction(*parent);
  return state;
}

}  // namespace eng
