/*
 * Moves a figure towards a point by bounded steps and shifts the sorting orders of its sprites
 * together, keeping their differences.
 */
#include "game/restaurant/pending/figure_motion.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

bool HasArrived(eng::Vec3 position, eng::Vec3 target) {
  return (target - position).Length() <= kArrivalDistance;
}

void StepTowards(eng::Transform& transform, eng::Vec3 target, float maxStep) {
  const eng::Vec3 from = transform.position();
  const eng::Vec3 way = target - from;
  const float distance = way.Length();
  // With 2 units left and maxStep 0.5 the way is scaled by 0.25; a shorter rest lands exactly on
  // the target.
  if (distance <= maxStep || distance == 0) {
    transform.setPosition(target);
  } else {
    transform.setPosition(from + way * (maxStep / distance));
  }
}

// Takes the sprites' current orders as offsets, so it belongs before Apply changes them.
void FigureLayers::Collect(const eng::GameObject& root) {
  layers_.clear();
  for (eng::SpriteRenderer* sprite : root.GetComponentsInChildren<eng::SpriteRenderer>(true))
    layers_.push_back({sprite, sprite->sortingOrder()});
  // Makes the next Apply reach the new sprites even if its order is the same as before.
  applied_ = INT_MIN;
}

void FigureLayers::Apply(int order) {
  if (order == applied_) return;
  applied_ = order;
  for (const Layer& layer : layers_) {
    if (eng::SpriteRenderer* sprite = layer.sprite.get())
      sprite->setSortingOrder(order + layer.offset);
  }
}

}  // namespace game
