#include "game/scenes/game_scenes.hpp"

#include "engine/core/world.hpp"

namespace game {

void RegisterGameScenes(eng::World& /*world*/) {}

}  // namespace game
