#pragma once
// Keeps the stand panels in pond order under their root, so that higher ids
// draw on top.

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
}

namespace game {

class InventorySorter : public eng::Component {
  LK_COMPONENT(InventorySorter)
  LK_FIELDS(canvas)

 public:
  eng::Ref<eng::GameObject> canvas;

  void SortInventories();
};

}  // namespace game
