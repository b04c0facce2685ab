/*
 * Hands painting over to the ParticleSystem on the same object.
 */
#include "engine/ui/ui_particles.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"

namespace eng {

void UiParticles::Paint(const UiPaint& paint) const {
  // A null result is kept too, so an object without a system is not searched again until its
  // components change.
  if (systemStamp_ != gameObject().componentStamp()) {
    system_ = GetComponent<ParticleSystem>();
    systemStamp_ = gameObject().componentStamp();
  }
  ParticleSystem* const system = system_;
  if (!system || system->space != DrawSpace::Canvas || !system->isActiveAndEnabled()) return;
  DrawContext context{paint.list, nullptr, world()};
  system->Draw(context);
}

}  // namespace eng
