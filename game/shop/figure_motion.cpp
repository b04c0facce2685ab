/*
 * Moves a walking figure frame by frame and keeps its pictures layered as it goes. HasArrived and
 * StepTowards hold no state, while FigureLayers remembers renderers: Collect has to run before
 * Apply, which reorders only what Collect recorded.
 */
#include "game/shop/figure_motion.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"

namespace game {

bool HasArrived(eng::Vec3 position, eng::Vec3 target) {
  return (target - position).Length() <= kArrivalDistance;
}

eng::Vec3 StepTowards(eng::Vec3 from, eng::Vec3 target, float maxStep) {
  const eng::Vec3 way = target - from;
  const float distance = way.Length();
  // Covers distance zero too for a step of zero or more, so the division below is not reached with
  // zero.
  if (distance <= maxStep) return target;
  return from + way * (maxStep / distance);
}

void FigureLayers::Collect(const eng::GameObject& root) {
  layers_.clear();
  for (eng::SpriteRenderer* sprite : root.GetComponentsInChildren<eng::SpriteRenderer>(true))
    layers_.push_back({sprite, nullptr, sprite->sortingOrder()});
  for (eng::TextRenderer* label : root.GetComponentsInChildren<eng::TextRenderer>(true))
    layers_.push_back({nullptr, label, label->sortingOrder()});
  // Forgets the last order, so the next Apply reaches the newly collected renderers even if the
  // order is unchanged.
  applied_ = INT_MIN;
}

void FigureLayers::Apply(int order) {
  if (order == applied_) return;
  applied_ = order;
  for (const Layer& layer : layers_) {
    // Each entry holds a sprite or a label, so one of the two tests fails by design.
    if (eng::SpriteRenderer* sprite = layer.sprite.get())
      sprite->setSortingOrder(order + layer.offset);
    if (eng::TextRenderer* label = layer.label.get()) label->setSortingOrder(order + layer.offset);
  }
}

}  // namespace game
