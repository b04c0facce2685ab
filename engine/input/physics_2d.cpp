/*
 * Finds the colliders that contain a world point and orders them topmost first. Registered
 * colliders are filtered by state and shape, then each hit is ranked by how its object is drawn
 * and where it sits in the hierarchy. OverlapPoint takes the front of that list, so single and
 * full queries agree on what is on top.
 */
#include "engine/input/physics_2d.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/input/collider_2d.hpp"
#include "engine/input/collider_registry.hpp"
#include "engine/render/render_pipeline.hpp"

namespace eng {
namespace {

// How an object stacks among the world's drawables.
struct Stacking {
  int layer = 0;
  int order = 0;
  float depth = 0;  // larger is farther from the camera
};

// The first active world-space drawable on the object decides; drawables on its parents or
// children are not consulted. Without one, the object's own z stands in as the depth.
Stacking StackingOf(const GameObject& object) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& component = object.component(i);
    const auto* drawable = dynamic_cast<const DrawSource*>(&component);
    if (drawable && drawable->drawSpace() == DrawSpace::World && component.isActiveAndEnabled()) {
      return {drawable->sortingLayer(), drawable->sortingOrder(), drawable->sortingDepth()};
    }
  }
  return {0, 0, object.transform().position().z};
}

// The path of sibling indices from the root, with the root's place among the world's roots.
std::vector<int> HierarchyPath(const GameObject& object, const std::vector<GameObject*>& roots) {
  // Collected from the object upwards and reversed at the end, so that comparison starts at the
  // root. An object with sibling index 1 under the third root gets {2, 1}.
  std::vector<int> path;
  const GameObject* o = &object;
  for (; o->parent(); o = o->parent()) path.push_back(o->siblingIndex());
  const auto root = std::find(roots.begin(), roots.end(), o);
  path.push_back(static_cast<int>(root - roots.begin()));
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(const World& world, Vec2 point) {
  std::vector<Collider2D*> hits;
  const auto* registry = world.FindService<ColliderRegistry>();
  if (!registry) return hits;
  for (const Ref<Collider2D>& ref : registry->colliders()) {
    Collider2D* collider = ref.get();
    if (collider && collider->isActiveAndEnabled() && collider->OverlapPoint(point)) {
      hits.push_back(collider);
    }
  }
  // Fewer than two hits need no order, which saves building the ranks and paths.
  if (hits.size() < 2) return hits;

  struct Ranked {
    Collider2D* collider;
    Stacking stacking;
    std::vector<int> path;
  };
  const std::vector<GameObject*> roots = world.Roots();
  std::vector<Ranked> ranked;
  ranked.reserve(hits.size());
  for (Collider2D* c : hits) {
    ranked.push_back({c, StackingOf(c->gameObject()), HierarchyPath(c->gameObject(), roots)});
  }
  // Two colliders on the same object tie on every key; the stable sort keeps them in registry
  // order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.stacking.layer != b.stacking.layer) return a.stacking.layer > b.stacking.layer;
    if (a.stacking.order != b.stacking.order) return a.stacking.order > b.stacking.order;
    if (a.stacking.depth != b.stacking.depth) return a.stacking.depth < b.stacking.depth;
    // Paths compare element by element, so {2, 1} comes before {2, 0, 5}; a child {2, 1} also
    // comes before its parent {2}, since a longer path is greater than its own prefix.
    return a.path > b.path;  // later in the hierarchy is drawn later, so on top
  });
  for (std::size_t i = 0; i < ranked.size(); ++i) hits[i] = ranked[i].collider;
  return hits;
}

Collider2D* Physics2D::OverlapPoint(const World& world, Vec2 point) {
  const std::vector<Collider2D*> hits = OverlapPointAll(world, point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace eng
