#pragma once
// Registers the game's scenes and object templates with a world.

namespace eng {
class World;
}

namespace game {

void RegisterGameScenes(eng::World& world);

}  // namespace game
