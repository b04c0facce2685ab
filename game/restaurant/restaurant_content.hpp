#pragma once
// The restaurant's authored content, read from content/restaurant/*.json and checked when the
// game starts: the restaurant record (restaurant_info.json), the nine dishes (foods.json) and the
// room (room.json: the furniture pictures of every family per decor level, the families whose
// decor counts for the restaurant level, and the floor and wall pictures per restaurant level).
// A rule it breaks stops the start with a ContentError naming the file, the record and the field.

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.hpp"
#include "game/merge/game_resources.hpp"
#include "game/restaurant/food_info.hpp"
#include "game/restaurant/restaurant_info.hpp"

namespace eng {
class World;
}

namespace game {

inline constexpr const char* kRestaurantInfoFile = "restaurant/restaurant_info.json";
inline constexpr const char* kFoodInfoFile = "restaurant/foods.json";
inline constexpr const char* kRestaurantRoomFile = "restaurant/room.json";

struct RestaurantRoomContent {
  std::vector<GameResourcesRef> furniture;        // indexed by the family's ItemType value
  std::vector<GameResourcesRef> countedFamilies;  // their decor levels raise the restaurant
  std::vector<std::string> floors;                // one per restaurant level, 0 to the highest
  std::vector<std::string> walls;                 // the same
};

struct RestaurantContent {
  RestaurantInfoRef restaurantInfo;
  std::vector<FoodInfoRef> foodInfo;  // the menu in dish order: ids 1 to 9
  RestaurantRoomContent room;
};

// What the tables are checked against: the merge board's highest restaurant level and the number
// of decor levels of every family; `artDir`, when not empty, is where every sprite must exist.
struct RestaurantContentRules {
  int maxLevelRestaurant = 5;
  int decorLevels = 10;
  std::string artDir;
};

RestaurantInfoRef ReadRestaurantInfo(const eng::Json& json, std::string_view file,
                                     const RestaurantContentRules& rules);
std::vector<FoodInfoRef> ReadFoodInfos(const eng::Json& json, std::string_view file,
                                       const RestaurantContentRules& rules);
RestaurantRoomContent ReadRestaurantRoom(const eng::Json& json, std::string_view file,
                                         const RestaurantContentRules& rules);

// Reads and checks the three files of the world's content folder once and keeps the result in
// the world (throws ContentError).
const RestaurantContent& LoadRestaurantContent(eng::World& world);

}  // namespace game
