#pragma once
// The layout pass: writes every rectangle's transform from its numbers, top down, and lets
// layout groups and widgets arrange what lies below them first.

#include "engine/core/math.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace eng {

class GameObject;

// Lays out `object`, whose parent's rectangle is `parentRect`, and everything below it.
// Inactive objects are skipped unless `includeInactive`.
void LayoutTree(GameObject& object, const Rect& parentRect, UiLayoutState state,
                bool includeInactive);
// Lays out the children of `object`, whose own rectangle is `rect`.
void LayoutChildren(GameObject& object, const Rect& rect, const UiLayoutState& state,
                    bool includeInactive);
// What the fading groups of the ancestors of `object` allow (LayoutTree adds its own).
UiLayoutState LayoutStateAbove(const GameObject& object);

}  // namespace eng
