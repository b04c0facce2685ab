#include "game/ponds/bonus_multiplier.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"

namespace game {

void BonusMultiplier::Start() {
  currentResult = roundedY;
  world().log().Info("1920TEST");
}

void BonusMultiplier::Update() {
  if (counter > static_cast<int>(XBonus.size())) return;
  eng::BigAmount product = 1;
  for (int i = 0; i < counter; ++i) product *= XBonus[static_cast<std::size_t>(i)];
  currentResult = roundedY * product;
  world().log().Info(fmt::format("Counter: {0}, Result: {1}", counter, currentResult));
  ++counter;
}

}  // namespace game
