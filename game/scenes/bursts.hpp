#pragma once
// The scenes' particle bursts, one short one-shot each that a component plays; a builder puts
// one on an object with `AddComponent<eng::ParticleSystem>(settings)`.

#include <string>

#include "engine/core/math.hpp"
#include "engine/render/particle_system.hpp"

namespace game::bursts {

// Coins or crystals that jump out of a stand panel, drawn with the panel (canvas units).
eng::ParticleSettings PanelSparks(std::string sprite, int count);
// Sparks out of the merge box, every way, in the world; the box is drawn at `boxScale`.
eng::ParticleSettings BoxSparks(int count, eng::Color color, float boxScale);
// Stars over a pond just renovated, in the world.
eng::ParticleSettings PondStars();
// Coins out of a collected tip coin (the shop's or the restaurant's), every way, over the
// figures (`order`), in the world.
eng::ParticleSettings TipCoins(int order);

}  // namespace game::bursts
