/*
 * Gives an assistant its starting picture and names its states.
 */
#include "game/shop/assistant_controller.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace game {

std::string_view EnumName(AssistantState state) {
  switch (state) {
    case AssistantState::Empty:
      return "Empty";
    case AssistantState::Waiting:
      return "Waiting";
    case AssistantState::Full:
      return "Full";
  }
  return "Empty";
}

void AssistantController::Start() {
  // The list needs at least two entries, since at throws on a missing index 1.
  spriteRendererProducts->setSprite(productsSprite.at(1));
}

}  // namespace game
