/*
 * Gives a buyer its starting picture and names its states.
 */
#include "game/shop/buyer_controller.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace game {

std::string_view EnumName(BuyerState state) {
  switch (state) {
    case BuyerState::Empty:
      return "Empty";
    case BuyerState::Waiting:
      return "Waiting";
    case BuyerState::Full:
      return "Full";
  }
  // Reached by a value outside the enumerators, such as a cast 5.
  return "Empty";
}

void BuyerController::Start() {
  spriteRendererProducts->setSprite(productsSprite.at(1));
}

}  // namespace game
