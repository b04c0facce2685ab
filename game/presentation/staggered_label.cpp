#include "game/presentation/staggered_label.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace game {

void StaggeredLabel::Start() {
  // Placed by then: a coin is made, or restored, at its spot before its first frame.
  if (!label || rowStep <= 0) return;
  const long place = std::lround((transform().position().x - rowStartX) / rowStep);
  if (place % 2 != 0) label->transform().setLocalPosition(secondLine);
}

}  // namespace game
