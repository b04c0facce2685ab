#pragma once
// Where everything of the restaurant's room stands, in world units. The camera rests on the
// merge board (world y 0, 9.6 above and below); the room stands above the board's track, the
// whole width of the screen, from y 8 to y 21. The back wall with the kitchen fills the upper
// part, the dining floor the lower part. Pictures stand on their foot point (bottom centre).
// 100 canvas units of the world layer make one world unit.

#include "engine/core/math.hpp"
#include "game/economy/item_type.hpp"

namespace game::room {

inline constexpr eng::Rect kRoom{-5.4f, 8.0f, 10.8f, 13.0f};
// Below the room, the plank floor the merge board stands on, down past the view's lowest point.
inline constexpr eng::Rect kStoreroom{-5.4f, -10.0f, 10.8f, 18.0f};
inline constexpr float kWallBottom = 15.0f;  // the floor below, the back wall above
// The camera's rest on the board and its highest point, where the room fills the screen between
// the top and the bottom bars.
inline constexpr float kCameraRestY = 0;
inline constexpr float kCameraTopY = 13.1f;

struct Piece {
  ItemType family;
  const char* name;
  eng::Vec2 foot;
  eng::Vec2 size;
  float waitSeconds;  // the pieces pop in one after another
};

// One piece per family, the dining tables and two flower pots. The kitchen's furniture stands
// at the back on the left, the sideboard under the window, the door on the right, where the
// visitors come in.
inline constexpr Piece kFurniture[] = {
    {ItemType::Refrigerator, "Refrigerator", {-4.55f, 15.6f}, {1.5f, 2.8f}, 0.05f},
    {ItemType::Fire, "Fire", {-2.9f, 15.6f}, {1.7f, 1.7f}, 0.1f},
    {ItemType::Extractor, "Extractor", {-2.9f, 18.15f}, {1.8f, 1.7f}, 0.15f},
    {ItemType::Water, "Water", {-1.2f, 15.6f}, {1.5f, 1.7f}, 0.2f},
    {ItemType::Sideboard, "Sideboard", {2.0f, 15.0f}, {2.2f, 1.7f}, 0.25f},
    {ItemType::Door, "Door", {4.35f, 15.0f}, {1.5f, 2.7f}, 0.3f},
    // The dining tables, two rows of two: the visitors' tables.
    {ItemType::Table, "DiningTable_0", {-2.9f, 12.3f}, {2.4f, 1.7f}, 0.35f},
    {ItemType::Table, "DiningTable_1", {0.7f, 12.3f}, {2.4f, 1.7f}, 0.4f},
    {ItemType::Table, "DiningTable_2", {-2.9f, 9.5f}, {2.4f, 1.7f}, 0.45f},
    {ItemType::Table, "DiningTable_3", {0.7f, 9.5f}, {2.4f, 1.7f}, 0.5f},
    {ItemType::Flowerpot, "Flowerpot_0", {-4.85f, 8.1f}, {1.0f, 1.5f}, 0.55f},
    {ItemType::Flowerpot, "Flowerpot_1", {4.85f, 10.5f}, {1.0f, 1.5f}, 0.6f},
};

// The kitchen (shown once the restaurant is open): tiles behind the furniture and the counter in
// front of it, where the dishes come out.
inline constexpr eng::Vec2 kKitchenTilesFoot{-2.55f, 15.0f};
inline constexpr eng::Vec2 kKitchenTilesSize{5.7f, 3.6f};
inline constexpr eng::Vec2 kCounterFoot{-2.45f, 14.5f};
inline constexpr eng::Vec2 kCounterSize{5.9f, 1.0f};

// Where the dining room's figures go: the route of a visitor through the door, the chefs'
// places behind the counter and the waiters' places in front of it.
inline constexpr eng::Vec2 kSpawnPoint{4.35f, 15.3f};
inline constexpr eng::Vec2 kEntrance{4.35f, 14.6f};
inline constexpr eng::Vec2 kMidwayPoint{3.6f, 12.8f};
inline constexpr eng::Vec2 kPreExitPoint1{3.6f, 11.0f};
inline constexpr eng::Vec2 kPreExitPoint2{4.0f, 13.8f};
inline constexpr eng::Vec2 kExit{4.35f, 15.3f};
inline constexpr eng::Vec2 kChefPlace{-2.9f, 15.2f};  // at the stove
inline constexpr eng::Vec2 kChefCounter{-1.9f, 15.2f};
inline constexpr eng::Vec2 kSecondChefPlace{-0.1f, 15.2f};
inline constexpr eng::Vec2 kSecondChefPass{-0.8f, 15.2f};  // over the waiters at the counter
// Where each waiter picks its dishes up, in front of the counter, and where it waits.
inline constexpr eng::Vec2 kCounterPickUps[] = {{-0.9f, 14.1f}, {-0.2f, 14.1f}};
inline constexpr eng::Vec2 kWaiterHomes[] = {{1.5f, 14.1f}, {2.6f, 14.1f}};
// A waiter serves a table from in front of its right chair (clear of the profit panel beside the
// front right table).
inline constexpr eng::Vec2 kTableWaiterOffset{0.95f, -0.35f};

// The interface in the room (world points of their centres, sizes in canvas units).
inline constexpr eng::Vec2 kSignBoard{0, 20.25f};
inline constexpr eng::Vec2 kSignBoardSize{400, 110};
inline constexpr eng::Vec2 kOpeningPanel{0, 9.3f};  // in view after the tutorial's first rise
inline constexpr eng::Vec2 kOpeningPanelSize{940, 240};
inline constexpr eng::Vec2 kClosedSign{4.35f, 16.3f};  // on the door
inline constexpr eng::Vec2 kProfitPanel{3.7f, 9.8f};
inline constexpr eng::Vec2 kProfitPanelSize{320, 100};
inline constexpr eng::Vec2 kProfitTimer{3.7f, 8.75f};
inline constexpr eng::Vec2 kProfitTimerSize{320, 120};

// Sorting orders: the floor and the walls behind everything; a piece (SortingOrderRestaurant)
// and a figure by the height of its foot, lower on the screen in front.
inline constexpr int kBackgroundOrder = -1000;
inline constexpr int kStoreroomOrder = kBackgroundOrder - 10;

// A world point as a position on the world layer.
inline constexpr eng::Vec2 OnLayer(eng::Vec2 world) {
  return {world.x * 100, world.y * 100};
}

}  // namespace game::room
