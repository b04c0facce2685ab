#pragma once

namespace eng {
class World;
}

namespace game {

// The pond scene: six fishing areas with their stands, the shop and the top bar.
void RegisterPondScene(eng::World& world);

}  // namespace game
