#pragma once
// Registers the game's scenes, object templates and sound effects with a world.

namespace eng {
class World;
}

namespace game {

void RegisterGameScenes(eng::World& world);

}  // namespace game
