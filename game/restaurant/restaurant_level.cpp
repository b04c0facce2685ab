/*
 * Clamps the stored restaurant level to a table's index range without changing the stored value:
 * with 6 entries, 7 is read as 5.
 */
#include "game/restaurant/restaurant_level.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"

namespace game {

std::size_t RestaurantLevelIndex(eng::World& world, std::size_t entries) {
  const int level = world.store().GetInt(keys::kRestaurantLevel, 0);
  // An empty table still yields 0, so the caller must check for entries before using it.
  const int highest = entries == 0 ? 0 : static_cast<int>(entries) - 1;
  if (level >= 0 && level <= highest) return static_cast<std::size_t>(level);
  const int read = level < 0 ? 0 : highest;
  world.log().Warning(std::string(keys::kRestaurantLevel) + " " + std::to_string(level) +
                      " lies outside the levels 0.." + std::to_string(highest) + "; read as " +
                      std::to_string(read));
  return static_cast<std::size_t>(read);
}

}  // namespace game
