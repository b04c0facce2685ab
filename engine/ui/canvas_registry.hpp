#pragma once
// The enabled canvases of a world, for the layout pass and the hit tests that span them all.

#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_hit.hpp"

namespace eng {

class Canvas;

class CanvasRegistry {
 public:
  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);
  std::size_t canvasCount() const { return canvases_.size(); }

  // Fits every canvas to the screen and lays out what changed in its tree.
  void LayoutAll();
  // The elements under a screen point, topmost first across canvases (the canvas drawn last
  // comes first); appended to `hits`. Returns whether anything was hit.
  bool Raycast(Vec2 screenPoint, std::vector<UiHit>& hits, bool topmostOnly = false) const;

 private:
  std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
  mutable std::vector<Canvas*> order_;
};

}  // namespace eng
