#pragma once
// The stored restaurant level read as an index into a table with one entry per level.

#include <cstddef>

namespace eng {
class World;
}

namespace game {

// "RESTAURANT_LEVEL" as an index into a table of `entries` entries (one per level, 0 to the
// highest). A stored level past the table is read as the highest, and one below 0 as 0, each
// with a warning naming the key: no table is ever read past its end.
std::size_t RestaurantLevelIndex(eng::World& world, std::size_t entries);

}  // namespace game
