#pragma once
// The layout pass: writes every rectangle's transform from its numbers, top down, and lets
// layout groups and widgets arrange what lies below them first. The full pass lays out a whole
// tree; the pass of changes only what was marked since (see RectTransform).

#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace eng {

class GameObject;
class RectTransform;

// Lays out `object` (whose rectangle is `rect`, or null) and everything below it; the parent's
// rectangle is `parentRect`. Inactive objects are skipped unless `includeInactive`.
void LayoutTree(GameObject& object, RectTransform* rect, const Rect& parentRect,
                UiLayoutState state, bool includeInactive);
// Lays out what was marked at and below the active `object` since the last pass: a marked
// rectangle with everything below it, and the hooks of objects whose children changed.
void LayoutChanges(GameObject& object, RectTransform* rect, const Rect& parentRect,
                   UiLayoutState state);
// Lays out the children of `object`, whose rectangle is `rect` with the bounds `bounds`.
void LayoutChildren(GameObject& object, RectTransform* rect, const Rect& bounds,
                    const UiLayoutState& state, bool includeInactive);
// Lays out one object: adds its fading groups to `state`, places its rectangle within
// `parentRect` and runs its components' layout hooks (which must not add or remove components
// of their own object).
void LayOutObject(RectTransform& rect, const std::vector<UiBehaviour*>& parts,
                  const Rect& parentRect, UiLayoutState& state);
// What the fading groups of the ancestors of `rect` allow (LayoutTree adds its own).
UiLayoutState LayoutStateAbove(const RectTransform& rect);

}  // namespace eng
