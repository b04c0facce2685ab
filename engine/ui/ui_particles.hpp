#pragma once
// Draws the particle system of its own object as a part of the canvas it sits in, in the order
// of the user-interface tree: what comes later in the tree (a popup opened over the panel) covers
// the particles, and the particles cover what comes before them. The system's space is
// DrawSpace::Canvas, which the render pipeline leaves to the canvas; its units are canvas units,
// as an overlay system's. It takes no hits.

#include <cstdint>

#include "engine/ui/graphic.hpp"

namespace eng {

class ParticleSystem;

class UiParticles : public Graphic {
  LK_COMPONENT(UiParticles)
 public:
  UiParticles() : Graphic(Color::White()) { raycastTarget = false; }

  void Paint(const UiPaint& paint) const override;

 private:
  // The object's particle system, looked up again only when its components change.
  mutable ParticleSystem* system_ = nullptr;
  mutable std::uint64_t systemStamp_ = 0;
};

}  // namespace eng
