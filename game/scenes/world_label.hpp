#pragma once
// A number drawn in the world beside a figure or a coin: bold white with an ink outline, so it
// reads over any art, layered with the sprites at `order`.

#include "engine/core/math.hpp"

namespace eng {
class GameObject;
class TextRenderer;
}  // namespace eng

namespace game {

// `fontSize` and `size` in world units.
eng::TextRenderer& WorldNumber(eng::GameObject& object, float fontSize, eng::Vec2 size, int order);

}  // namespace game
