/*
 * Builds an outlined white number on an existing object.
 */
#include "game/scenes/world_label.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/scenes/palette.hpp"

namespace game {

eng::TextRenderer& WorldNumber(eng::GameObject& object, float fontSize, eng::Vec2 size, int order) {
  auto& label = object.AddComponent<eng::TextRenderer>();
  label.fontSize = fontSize;
  label.size = size;
  label.color = palette::kWhite;
  label.outlineColor = palette::kInk;
  // The outline scales with the font to keep its proportions: a font size of 2 gives a width of
  // 0.3.
  label.outlineWidth = fontSize * 0.15f;
  label.setSortingOrder(order);
  return label;
}

}  // namespace game
