/*
 * Keeps the enabled canvases in a list and lays them out or hit-tests them together. It is the
 * EventSystem's hit test from construction until destruction. The const queries share scratch
 * buffers, so one must finish before another begins.
 */
#include "engine/ui/canvas_registry.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace eng {

CanvasRegistry::CanvasRegistry(World& world)
    : world_(world), events_(world.Service<EventSystem>()) {
  events_.SetUiHitTest(this);
}

CanvasRegistry::~CanvasRegistry() {
  events_.SetUiHitTest(nullptr);
}

void CanvasRegistry::Add(Canvas& canvas) {
  // Keeps a canvas listed once and moves a re-added one to the end.
  Remove(canvas);
  canvases_.emplace_back(&canvas);
}

void CanvasRegistry::Remove(const Canvas& canvas) {
  // References to destroyed canvases are dropped along the way.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void CanvasRegistry::LayoutAll() {
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    if (Canvas* canvas = canvases_[i].get()) canvas->LayoutChanges();
  }
}

bool CanvasRegistry::Raycast(Vec2 screenPoint, std::vector<UiHit>& hits, bool topmostOnly) const {
  order_.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    if (Canvas* canvas = ref.get(); canvas && canvas->isActiveAndEnabled()) {
      order_.push_back(canvas);
    }
  }
  // The pipeline draws by order, then by registration: the reverse of that is topmost first.
  // A stable insertion sort: there are few canvases, and it needs no buffer.
  for (std::size_t i = 1; i < order_.size(); ++i) {
    Canvas* const moving = order_[i];
    std::size_t j = i;
    // The strict comparison leaves equal orders as registered. A, B, C with orders 0, 5, 0 become
    // A, C, B and are asked as B, C, A.
    for (; j > 0 && order_[j - 1]->sortingOrder() > moving->sortingOrder(); --j) {
      order_[j] = order_[j - 1];
    }
    order_[j] = moving;
  }
  bool any = false;
  for (std::size_t i = order_.size(); i-- > 0;) {
    // The raycast stands before `|| any` so that it still runs after an earlier canvas was hit.
    any = order_[i]->Raycast(screenPoint, hits, topmostOnly) || any;
    if (any && topmostOnly) break;
  }
  return any;
}

GameObject* CanvasRegistry::TopmostAt(Vec2 screenPoint) const {
  hits_.clear();
  return Raycast(screenPoint, hits_, true) ? hits_.front().gameObject : nullptr;
}

float CanvasRegistry::UnitScale() const {
  const Screen& screen = world_.Service<Screen>();
  return Canvas::ScaleFor(Canvas::kReferenceResolution, screen.width(), screen.height());
}

}  // namespace eng
