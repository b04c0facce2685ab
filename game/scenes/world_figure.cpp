/*
 * Adds named child points and sprites to world figures, returning each for further setup.
 */
#include "game/scenes/world_figure.hpp"

namespace game::figure {

eng::GameObject& Point(eng::GameObject& parent, const std::string& name, eng::Vec3 at) {
  eng::GameObject& point = parent.CreateChild(name);
  point.transform().setLocalPosition(at);
  return point;
}

// Adds a new renderer at each call, so a second call on the same object does not alter the first
// sprite.
eng::SpriteRenderer& Picture(eng::GameObject& object, const std::string& sprite, eng::Vec2 size,
                             int order, eng::Vec2 pivot) {
  auto& renderer = object.AddComponent<eng::SpriteRenderer>();
  renderer.setSprite(sprite);
  renderer.setSize(size);
  renderer.setSortingOrder(order);
  renderer.setPivot(pivot);
  return renderer;
}

}  // namespace game::figure
