#pragma once
// The restaurant's room above the merge board: floors and walls of every level, the kitchen,
// one furniture piece per family (and the dining tables), the sign board, the opening display
// while the restaurant is closed, the profit timer with its collect button, and the dining room
// with its visitors and staff.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

class RestaurantBackgroundManager;
class RestaurantManager;
class RestaurantProfit;
class ScreenScroll;

struct RestaurantRoom {
  RestaurantManager& manager;
  RestaurantBackgroundManager& levels;
  RestaurantProfit& profit;
};

// Builds the room in the world, its interface on `layer` (the scene's world layer). The
// restaurant's managers are created last, so that the room's parts have started when they first
// switch them.
RestaurantRoom BuildRestaurantRoom(eng::World& world, eng::GameObject& layer, ScreenScroll& scroll);

}  // namespace game
