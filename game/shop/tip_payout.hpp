#pragma once
// What a tapped tip coin does, the shop's and the restaurant's alike: its burst springs from it,
// and its amount goes into the coins, is announced (OnCoinsUpdated) and floats up as "+amount".

#include "engine/core/math.hpp"
#include "engine/data/big_amount.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class FloatingText;

// Moves `burst` (none: nothing happens) to `at` and plays it.
void PlayTipBurst(eng::ParticleSystem* burst, eng::Vec3 at);
// Adds `amount` to the coins, announces it, and floats "+amount" up from `at` through `rising`
// when there is one.
void PayTip(const eng::BigAmount& amount, FloatingText* rising, eng::Vec3 at);

}  // namespace game
