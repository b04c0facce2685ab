#pragma once

namespace eng {
class World;
}

namespace game {

// The restaurant scene: the restaurant and, beside it, the merge board.
void RegisterRestaurantScene(eng::World& world);

}  // namespace game
