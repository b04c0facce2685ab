#pragma once
// Shows a named sprite, copying the name only when it changes: a figure sent in again or a dish
// shown again costs nothing.

#include <string>

#include "engine/render/sprite_renderer.hpp"

namespace game {

inline void ShowSprite(eng::SpriteRenderer& renderer, const std::string& sprite) {
  if (renderer.sprite() != sprite) renderer.setSprite(sprite);
}

}  // namespace game
