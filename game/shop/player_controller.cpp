/*
 * Gives player states their names and sets the starting product picture.
 */
#include "game/shop/player_controller.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace game {

std::string_view EnumName(PlayerState state) {
  switch (state) {
    case PlayerState::Empty:
      return "Empty";
    case PlayerState::Waiting:
      return "Waiting";
    case PlayerState::Full:
      return "Full";
  }
  // Reached only by a value outside the three enumerators.
  return "Empty";
}

void PlayerController::Start() {
  // `at` throws if fewer than two pictures are authored.
  spriteRendererProducts->setSprite(productsSprite.at(1));
}

}  // namespace game
