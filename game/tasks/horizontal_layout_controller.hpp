#pragma once
// Keeps a row of task objects in order: the shown ones first, in list order, and no more shown
// than there were; swaps a shown object for a hidden one in its place.

#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
}

namespace game {

class HorizontalLayoutController : public eng::Component {
  LK_COMPONENT(HorizontalLayoutController)
  LK_FIELDS(contentObjects)

 public:
  std::vector<eng::Ref<eng::GameObject>> contentObjects;

  // The active objects move to sibling positions 0, 1, 2, ... in list order; every object at a
  // list position at or past their count is then hidden.
  void UpdateVisibleObjects();
  // Only from a shown `toDeactivate` to a hidden `toActivate`, which takes its place.
  void SwapObjects(eng::GameObject& toDeactivate, eng::GameObject& toActivate);

 protected:
  void Start() override { UpdateVisibleObjects(); }
};

}  // namespace game
