/*
 * Places the transform at half the screen's width and height, divided as floats, so 1081 pixels
 * give 540.5.
 */
#include "game/presentation/centred_on_screen.hpp"

#include "engine/core/world.hpp"
#include "engine/render/screen.hpp"

namespace game {

void CentredOnScreen::Centre() {
  const eng::Screen& screen = world().Service<eng::Screen>();
  transform().setPosition(
      {static_cast<float>(screen.width()) / 2, static_cast<float>(screen.height()) / 2, 0});
}

}  // namespace game
