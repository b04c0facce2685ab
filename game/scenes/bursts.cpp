/*
 * Builds the settings of four particle bursts as plain values, with no state shared between them.
 * A field that a function does not name keeps its default from eng::ParticleSettings. The panel
 * burst is drawn on a canvas, which is why its speeds and sizes are far larger than those of the
 * others.
 */
#include "game/scenes/bursts.hpp"

#include <utility>

#include "game/scenes/merge_templates.hpp"
#include "game/scenes/palette.hpp"

namespace game::bursts {

eng::ParticleSettings PanelSparks(std::string sprite, int count) {
  return {.burstCount = count,
          .duration = 0.6f,
          .lifetime = 0.7f,
          .startSpeedMin = 250,
          .startSpeedMax = 520,
          .spreadAngle = 120,
          .gravity = 900,
          .startSize = 44,
          .endSizeFactor = 0.6f,
          .sprite = std::move(sprite),
          // Drawn by the panel's canvas (with a UiParticles), so a popup covers them too.
          .space = eng::DrawSpace::Canvas};
}

// startSize is divided by boxScale to cancel the box's scale: at 0.5 it becomes 0.7, and half of
// that is 0.35 again. boxScale must not be 0.
eng::ParticleSettings BoxSparks(int count, eng::Color color, float boxScale) {
  return {.burstCount = count,
          .lifetime = 0.7f,
          .startSpeedMin = 3,
          .startSpeedMax = 7,
          .spreadAngle = 360,
          .gravity = 6,
          .startSize = 0.35f / boxScale,
          .endSizeFactor = 0.3f,
          .color = color,
          .sprite = "merge_spark",
          .sortingOrderValue = kCarriedOrder - 1};  // under the carried item only
}

eng::ParticleSettings PondStars() {
  return {.burstCount = 16,
          .startSpeedMin = 1.5f,
          .startSpeedMax = 3.5f,
          .spreadAngle = 360,
          .startSize = 0.45f,
          .endSizeFactor = 0.3f,
          .color = palette::kGold,
          .sprite = "star",
          .sortingOrderValue = 10};
}

// The caller picks the drawing order, unlike in PondStars, where it is fixed at 10.
eng::ParticleSettings TipCoins(int order) {
  return {.burstCount = 12,
          .lifetime = 0.6f,
          .startSpeedMin = 2,
          .startSpeedMax = 4,
          .spreadAngle = 360,
          .gravity = 6,
          .startSize = 0.22f,
          .endSizeFactor = 0.4f,
          .sprite = "coin_icon",
          .sortingOrderValue = order};
}

}  // namespace game::bursts
