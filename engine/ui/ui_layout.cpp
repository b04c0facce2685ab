/*
 * Two walks go down the object tree. LayoutTree lays out each object it reaches, while
 * LayoutChanges follows the marks and hands over to LayoutTree at a rectangle marked for itself.
 * Both pass the state by value, so what a group forbids reaches its own subtree and not its
 * siblings.
 */
#include "engine/ui/ui_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {
namespace {

void AddGroups(const RectTransform& rect, const std::vector<UiBehaviour*>& parts,
               UiLayoutState& state) {
  if (!(rect.PartRoles() & kUiGroup)) return;
  for (const UiBehaviour* part : parts) {
    // A disabled or inactive group forbids nothing. Once the state is false, no group further down
    // can turn it true again.
    if ((part->uiRoles() & kUiGroup) && part->isActiveAndEnabled()) {
      state.interactable =
          state.interactable && static_cast<const CanvasGroup*>(part)->interactable();
    }
  }
}

void RunHooks(const RectTransform& rect, const std::vector<UiBehaviour*>& parts,
              const UiLayoutState& state) {
  if (!(rect.PartRoles() & kUiLayout)) return;
  for (UiBehaviour* part : parts) {
    if ((part->uiRoles() & kUiLayout) && part->isActiveAndEnabled()) part->OnCanvasLayout(state);
  }
}

}  // namespace

void LayOutObject(RectTransform& rect, const std::vector<UiBehaviour*>& parts,
                  const Rect& parentRect, UiLayoutState& state) {
  // The order matters: groups come first so the hooks see this object's own groups in the state,
  // and the rectangle is placed before the hooks because they may measure it to arrange the
  // children.
  AddGroups(rect, parts, state);
  rect.ApplyIn(parentRect);
  RunHooks(rect, parts, state);
}

void LayoutTree(GameObject& object, RectTransform* rect, const Rect& parentRect,
                UiLayoutState state, bool includeInactive) {
  if (!includeInactive && !object.activeInHierarchy()) return;
  if (rect) {
    // Taken before the hooks run, so a mark they set is not swept away with the old ones.
    rect->TakeLayoutWork();
    LayOutObject(*rect, rect->Parts(), parentRect, state);
  }
  LayoutChildren(object, rect, rect ? rect->RectIn(parentRect) : Rect{}, state, includeInactive);
}

void LayoutChanges(GameObject& object, RectTransform* rect, const Rect& parentRect,
                   UiLayoutState state) {
  if (!object.activeInHierarchy()) return;    // keeps its marks; activation marks it anyway
  unsigned work = RectTransform::kLookBelow;  // an object without a rectangle holds no marks
  if (rect) {
    work = rect->TakeLayoutWork();
    if (work & RectTransform::kLayOutSelf) {
      // The state is still the parent's here; LayoutTree adds this object's groups.
      LayoutTree(object, rect, parentRect, state, false);
      return;
    }
    if (work == 0) return;
    const std::vector<UiBehaviour*>& parts = rect->Parts();
    // Needed even when no hook runs, since the children visited below inherit this state.
    AddGroups(*rect, parts, state);
    if (work & RectTransform::kRunHooks) {
      RunHooks(*rect, parts, state);
      const unsigned changed = rect->TakeLayoutWork();  // what the hooks changed
      if (changed & RectTransform::kLayOutSelf) {
        // This object's groups are added a second time here, which changes nothing: the flag is
        // only ever and-ed.
        LayoutTree(object, rect, parentRect, state, false);
        return;
      }
      // A hook may have marked children it moved. Without merging those bits, work that held only
      // kRunHooks would end at the next test and leave them for a later pass.
      work |= changed;
    }
  }
  if (!(work & RectTransform::kLookBelow)) return;
  const Rect bounds = rect ? rect->RectIn(parentRect) : Rect{};
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    LayoutChanges(object.child(i), RectOfChild(object, rect, i), bounds, state);
  }
}

void LayoutChildren(GameObject& object, RectTransform* rect, const Rect& bounds,
                    const UiLayoutState& state, bool includeInactive) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    LayoutTree(object.child(i), RectOfChild(object, rect, i), bounds, state, includeInactive);
  }
}

UiLayoutState LayoutStateAbove(const RectTransform& rect) {
  // Starts from the parent because the layout functions add the object's own groups themselves.
  UiLayoutState state;
  const RectTransform* parent = rect.ParentRectTransform();
  state.interactable = !parent || GroupsAllowInteraction(*parent);
  return state;
}

}  // namespace eng
