#pragma once
// The restaurant's dining room and kitchen staff: a Table on every dining table, the visitors'
// route and their spawner, the templates of a visitor and a tip coin, the two waiters with their
// progress rings, the chef and the second chef. The staff are made hidden; the restaurant manager
// shows them by the restaurant level, so each starts its work when it is first shown.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

class RestaurantManager;
struct RestaurantContent;

inline constexpr const char* kVisitorTemplate = "Prefabs/Visitor";
inline constexpr const char* kTipCoinRestTemplate = "Prefabs/TipCoinRest";

// `room` holds the furniture (the dining tables among it), `kitchen` the kitchen's pictures,
// `layer` is the world layer of the interface (the rings go there). Call it after the manager is
// made: its spawner then starts after the manager.
void BuildDiningRoom(eng::World& world, eng::GameObject& room, eng::GameObject& kitchen,
                     eng::GameObject& layer, RestaurantManager& manager,
                     const RestaurantContent& content);

}  // namespace game
