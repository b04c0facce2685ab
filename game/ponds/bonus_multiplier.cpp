/*
 * Each frame multiplies the base income by one more bonus from the row and logs it, with the
 * defaults 40, then 160, and goes quiet once all eight are in.
 */
#include "game/ponds/bonus_multiplier.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"

namespace game {

void BonusMultiplier::Start() {
  currentResult_ = roundedY;
  world().log().Info("1920TEST");
}

void BonusMultiplier::Update() {
  if (counter_ > static_cast<int>(XBonus.size())) return;
  eng::BigAmount product = 1;
  for (int i = 0; i < counter_; ++i) product *= XBonus[static_cast<std::size_t>(i)];
  currentResult_ = roundedY * product;
  world().log().Info(fmt::format("Counter: {0}, Result: {1}", counter_, currentResult_));
  ++counter_;
}

}  // namespace game
