#pragma once
// A fixed sprite of the restaurant layered by its height, as the moving figures are: when it
// starts it takes its sorting order from its own position, once.

#include "engine/core/component.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

class SortingOrderRestaurant : public eng::Component {
  LK_COMPONENT(SortingOrderRestaurant)
  LK_FIELDS(spriteRenderer)

 public:
  eng::Ref<eng::SpriteRenderer> spriteRenderer;

 protected:
  void Start() override;
};

}  // namespace game
