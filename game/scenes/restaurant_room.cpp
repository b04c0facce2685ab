/*
 * Assembles the restaurant's room: pictures go under one world object, the interface goes on the
 * world layer, and the references between components are filled in as plain fields while building.
 * BuildRestaurantRoom runs the helpers in order. The pictures come first, then the sign, the
 * opening display and the profit timer, and after them the two managers, which receive the
 * finished parts. The profit, its timer and the opening display are given the same restaurantInfo.
 * The caller gets references to both managers and the profit, and connects the menu's lock and the
 * merge board to them.
 */
#include "game/scenes/restaurant_room.hpp"

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/merge/merge_content.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/background_controller.hpp"
#include "game/restaurant/button_rest_open.hpp"
#include "game/restaurant/button_rest_profit.hpp"
#include "game/restaurant/restaurant_background_manager.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/restaurant/restaurant_objects_controller.hpp"
#include "game/restaurant/restaurant_profit.hpp"
#include "game/restaurant/sorting_order_restaurant.hpp"
#include "game/restaurant/timer_rest_profit.hpp"
#include "game/scenes/restaurant_dining_room.hpp"
#include "game/scenes/restaurant_opening.hpp"
#include "game/scenes/restaurant_room_layout.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;

// The profit panel in the room (room::kProfitPanelSize): the crystal and the profit of a cycle.
// Under it the cycle's bar and, in its place once the cycle is full, the collect button, both
// room::kProfitTimerSize wide.
struct ProfitLayout {
  // Within the panel's 320 units the icon covers 8 to 64 and the text 68 to 312, which leaves a
  // gap of 4. A wider text box would run into the crystal.
  ui::Box icon{Anchor::Left, {8, 0}, {56, 56}};
  ui::Box profit{Anchor::Right, {-8, 0}, {244, 70}};
  float profitFont = 40;
  // The bar and the collect button share one centre and overlap, so only one of them should be
  // active at a time.
  ui::Box bar{Anchor::Center, {0, 0}, {room::kProfitTimerSize.x, 48}};
  ui::Box collect{Anchor::Center, {0, 0}, room::kProfitTimerSize};
  // Within the 320 wide button the icon covers 14 to 94 and the text 156 to 306.
  ui::Box collectIcon{Anchor::Left, {14, 0}, {80, 80}};
  ui::Box collectText{Anchor::Right, {-14, 0}, {150, 90}};
  int burstCrystals = 16;
};
constexpr ProfitLayout kProfit;

constexpr int kSignBurstCoins = 24;  // when the restaurant's level rises
constexpr eng::Vec2 kFoot{0.5f, 0};  // the pivot of a picture standing on its foot point

// Expects the object's position to be its foot point, since the pivot is the bottom centre: the
// picture grows upwards and to both sides from there. The given order is final for backgrounds;
// callers that go on to LayeredByHeight pass 0 and leave the layering to SortingOrderRestaurant.
eng::SpriteRenderer& StandingSprite(eng::GameObject& object, const std::string& sprite,
                                    eng::Vec2 size, int order) {
  auto& renderer = object.AddComponent<eng::SpriteRenderer>();
  renderer.setSprite(sprite);
  renderer.setSize(size);
  renderer.setPivot(kFoot);
  renderer.setSortingOrder(order);
  return renderer;
}

// A fixed picture layered with the figures by the height of its foot.
eng::SpriteRenderer& LayeredByHeight(eng::SpriteRenderer& renderer) {
  // Returns the same renderer, so the call can wrap StandingSprite and its result can still be
  // assigned.
  renderer.gameObject().AddComponent<SortingOrderRestaurant>().spriteRenderer = renderer;
  return renderer;
}

// A set of pictures, one per restaurant level, of which the level's one shows.
BackgroundController& BuildLevelPictures(eng::GameObject& room, const std::string& name,
                                         const std::vector<std::string>& sprites, eng::Vec2 foot,
                                         eng::Vec2 size) {
  eng::GameObject& set = room.CreateChild(name);
  auto& controller = set.AddComponent<BackgroundController>();
  for (std::size_t level = 0; level < sprites.size(); ++level) {
    eng::GameObject& picture = set.CreateChild(name + "_" + std::to_string(level));
    picture.transform().setPosition({foot.x, foot.y, 0});
    StandingSprite(picture, sprites[level], size, room::kBackgroundOrder);
    // Each picture starts hidden, because they all stand on the same foot point with the same
    // order and would cover one another.
    picture.SetActive(false);
    // The position in imageGround is the level's index in `sprites`, so the pictures must be added
    // in that order.
    controller.imageGround.emplace_back(picture);
  }
  return controller;
}

eng::GameObject& BuildKitchen(eng::GameObject& room) {
  eng::GameObject& kitchen = room.CreateChild("Kitchen");
  eng::GameObject& tiles = kitchen.CreateChild("KitchenTiles");
  tiles.transform().setPosition({room::kKitchenTilesFoot.x, room::kKitchenTilesFoot.y, 0});
  // One above the background order, -999 against -1000, so the tiles cover the wall of any level
  // yet stay behind the furniture.
  StandingSprite(tiles, "restaurant_kitchen_back", room::kKitchenTilesSize,
                 room::kBackgroundOrder + 1);
  eng::GameObject& counter = kitchen.CreateChild("Counter");
  counter.transform().setPosition({room::kCounterFoot.x, room::kCounterFoot.y, 0});
  // Layered by its front edge: the chefs stand behind it, the waiters in front.
  LayeredByHeight(StandingSprite(counter, "restaurant_counter", room::kCounterSize, 0));
  return kitchen;
}

void BuildFurniture(eng::GameObject& room, const RestaurantRoomContent& content) {
  for (const room::Piece& piece : room::kFurniture) {
    eng::GameObject& object = room.CreateChild(piece.name);
    object.transform().setPosition({piece.foot.x, piece.foot.y, 0});
    // The family's enum value is the index, so content.furniture must follow the order of
    // ItemType. Pieces of one family share its resources: the four dining tables all use the Table
    // entry.
    const GameResourcesRef& family = content.furniture.at(static_cast<std::size_t>(piece.family));
    auto& controller = object.AddComponent<RestaurantObjectsController>();
    controller.gameResources = family;
    // The family's first item gives the picture to start with, so its item list must not be empty.
    controller.imageObjects =
        LayeredByHeight(StandingSprite(object, family->items.front(), piece.size, 0));
    controller.waitSeconds = piece.waitSeconds;
  }
}

eng::GameObject& BuildSignBoard(eng::GameObject& layer) {
  // OnLayer turns the world point (0, 20.25) into (0, 2025) on the layer. The board's 110 units
  // are 1.1 world units, so it spans y 19.7 to 20.8, just under the room's top at 21.
  eng::Image& sign = ui::Panel(layer, "SignBoard", Anchor::Center, room::OnLayer(room::kSignBoard),
                               room::kSignBoardSize, palette::kWood);
  sign.raycastTarget = false;
  ui::NumberLabel(sign.gameObject(), "Name", "Lakeside Grill", ui::kFill, ui::kTitleText);
  return sign.gameObject();
}

// The panel and the timer node are kept apart because the manager receives them as two separate
// objects. The profit component sits on neither of them.
struct ProfitParts {
  RestaurantProfit& profit;
  eng::GameObject& panel;
  eng::GameObject& timer;
};

// The profit of a cycle on a panel, the cycle's bar under it and, in its place once the cycle is
// full, the collect button.
ProfitParts BuildProfit(eng::GameObject& layer, const RestaurantContent& content) {
  const ProfitLayout& at = kProfit;
  eng::Image& panel =
      ui::Panel(layer, "TableProfit", Anchor::Center, room::OnLayer(room::kProfitPanel),
                room::kProfitPanelSize, palette::kSand);
  panel.raycastTarget = false;
  ui::Picture(panel.gameObject(), "Icon", "crystal_icon", at.icon);
  eng::Text& profitText =
      ui::NumberLabel(panel.gameObject(), "ProfitCoinText", "0 / 1min", at.profit, at.profitFont);

  // Always active, so the profit follows a purchase while the timer is hidden.
  eng::GameObject& holder = ui::Node(layer, "RestaurantProfit", ui::kHolder);
  auto& profit = holder.AddComponent<RestaurantProfit>();
  profit.restaurantInfo = content.restaurantInfo;
  profit.foodInfo = content.foodInfo;
  profit.profitCoinText = profitText;

  eng::GameObject& timerNode = ui::Node(layer, "TimerRestProfit", Anchor::Center,
                                        room::OnLayer(room::kProfitTimer), room::kProfitTimerSize);
  eng::Slider& bar =
      ui::ProgressBar(timerNode, "SliderRestaurantProfit", at.bar, palette::kCrystal);
  eng::Button& collect =
      ui::MakeButton(timerNode, "ButtonRestaurantProfit", "", at.collect, palette::kGrassDark);
  ui::Picture(collect.gameObject(), "Icon", "crystal_icon", at.collectIcon);
  eng::Text& collectText = ui::ButtonLabel(collect);
  collectText.fontSize = ui::kTitleText;
  // The label is moved to the right of the button to leave the left side to the crystal.
  ui::Place(collectText.gameObject(), at.collectText);
  collect.gameObject().SetActive(false);
  profit.profitButtonText = collectText;
  profit.buttonRestaurantProfit = collect.gameObject();
  profit.sliderRestaurantProfit = bar.gameObject();

  // Created after the profit, so it starts after it: the profit hides the collect button when it
  // starts, and the timer shows it again when a cycle finished while the game was closed.
  auto& timer = bar.gameObject().AddComponent<TimerRestProfit>();
  timer.restaurantInfo = content.restaurantInfo;
  timer.buttonRestaurantProfit = collect.gameObject();
  timer.sliderInventory = bar;

  // Added last, as it needs both the profit and the timer.
  auto& button = collect.gameObject().AddComponent<ButtonRestProfit>();
  button.restaurantProfit = profit;
  button.timerRestProfit = timer;
  button.particleSystemCoin =
      ui::OverlayBurst(collect.gameObject(), "CrystalBurst", "crystal_icon", at.burstCrystals);
  return {profit, panel.gameObject(), timerNode};
}

}  // namespace

RestaurantRoom BuildRestaurantRoom(eng::World& world, eng::GameObject& layer,
                                   ScreenScroll& scroll) {
  const RestaurantContent& content = LoadRestaurantContent(world);
  const eng::Rect& area = room::kRoom;
  eng::GameObject& room = world.CreateObject("Restaurant");
  // From the room's lower edge at y 8 to the wall's foot at 15, so 7 units high.
  const float floorHeight = room::kWallBottom - area.y;
  BackgroundController& floor = BuildLevelPictures(
      room, "Floor", content.room.floors, {area.center().x, area.y}, {area.width, floorHeight});
  // The walls take the rest of the room's height, 8 + 13 - 15 = 6 units, and meet the floor at y
  // 15 without a gap.
  BackgroundController& walls =
      BuildLevelPictures(room, "Walls", content.room.walls, {area.center().x, room::kWallBottom},
                         {area.width, area.y + area.height - room::kWallBottom});
  eng::GameObject& kitchen = BuildKitchen(room);
  BuildFurniture(room, content.room);

  eng::GameObject& sign = BuildSignBoard(layer);
  const OpeningDisplay opening = BuildOpeningDisplay(layer, content.restaurantInfo, scroll);
  const ProfitParts profit = BuildProfit(layer, content);

  eng::GameObject& levelsObject = world.CreateObject("RestaurantBackgroundManager");
  auto& levels = levelsObject.AddComponent<RestaurantBackgroundManager>();
  levels.gameResources = content.room.countedFamilies;
  // Plain pointers to components owned by their objects in the world, the floor first and the
  // walls second.
  levels.backgroundControllers = {&floor, &walls};
  levels.signBoard = sign;
  levels.particleSystemCoin = ui::OverlayBurst(sign, "CoinBurst", "coin_icon", kSignBurstCoins);
  levels.maxLevelRestaurant = LoadMergeContent(world).maxLevelRestaurant;

  eng::GameObject& managerObject = world.CreateObject("RestaurantManager");
  auto& manager = managerObject.AddComponent<RestaurantManager>();
  // The manager gets the whole closed look, with shade, sign and panel, and not just the bar. The
  // RestaurantOpenSlider component sits on a holder outside this container, so hiding the
  // container leaves it active.
  manager.sliderRestOpen = opening.container;
  manager.kitchen = kitchen;
  manager.timerRestProfit = profit.timer;
  manager.tableProfit = profit.panel;
  // The open button and the level manager were built before this manager existed, so their
  // references to it are filled in here.
  opening.button.restaurantManager = manager;
  levels.restaurantManager = manager;
  BuildDiningRoom(world, room, kitchen, layer, manager, content);
  return {manager, levels, profit.profit};
}

}  // namespace game
