#pragma once
// The enabled canvases of a world, for the layout pass and the hit tests that span them all.
// Made with the world's EventSystem, it is the hit test that the pointer routing asks.

#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/ui_hit_test.hpp"
#include "engine/ui/ui_hit.hpp"

namespace eng {

class Canvas;
class EventSystem;
class World;

class CanvasRegistry final : public UiHitTest {
 public:
  explicit CanvasRegistry(World& world);
  ~CanvasRegistry() override;
  CanvasRegistry(const CanvasRegistry&) = delete;
  CanvasRegistry& operator=(const CanvasRegistry&) = delete;

  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);
  std::size_t canvasCount() const { return canvases_.size(); }

  // Fits every canvas to the screen and lays out what changed in its tree.
  void LayoutAll();
  // The elements under a screen point, topmost first across canvases (the canvas drawn last
  // comes first); appended to `hits`. Returns whether anything was hit.
  bool Raycast(Vec2 screenPoint, std::vector<UiHit>& hits, bool topmostOnly = false) const;

  // --- the hit test the pointer routing asks ---
  void Layout() override { LayoutAll(); }
  GameObject* TopmostAt(Vec2 screenPoint) const override;
  float UnitScale() const override;

 private:
  World& world_;
  // Made before this registry, so it outlives it.
  EventSystem& events_;
  std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
  mutable std::vector<Canvas*> order_;
  mutable std::vector<UiHit> hits_;
};

}  // namespace eng
