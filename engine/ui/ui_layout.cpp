#include "engine/ui/ui_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void LayoutTree(GameObject& object, const Rect& parentRect, UiLayoutState state,
                bool includeInactive) {
  if (!includeInactive && !object.activeInHierarchy()) return;
  const UiParts parts(object);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const UiBehaviour& part = parts[i];
    if ((part.uiRoles() & kUiGroup) && part.isActiveAndEnabled()) {
      state.interactable = state.interactable && static_cast<const CanvasGroup&>(part).interactable;
    }
  }
  RectTransform* rect = parts.rect();
  if (rect) rect->ApplyIn(parentRect);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    UiBehaviour& part = parts[i];
    if ((part.uiRoles() & kUiLayout) && part.isActiveAndEnabled()) part.OnCanvasLayout(state);
  }
  LayoutChildren(object, rect ? rect->RectIn(parentRect) : Rect{}, state, includeInactive);
}

void LayoutChildren(GameObject& object, const Rect& rect, const UiLayoutState& state,
                    bool includeInactive) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    LayoutTree(object.child(i), rect, state, includeInactive);
  }
}

UiLayoutState LayoutStateAbove(const GameObject& object) {
  UiLayoutState state;
  const GameObject* parent = object.parent();
  state.interactable = !parent || GroupsAllowInteraction(*parent);
  return state;
}

}  // namespace eng
