/*
 * Fills the restaurant with what moves or is served: tables to wait on, visitors, waiters, two
 * chefs, a spawner and tip coins. It runs no game rules itself; each builder creates objects,
 * fills their components from the look constants and the room layout, and BuildDiningRoom joins
 * the results by references. Tables, staff and spawner exist when that call returns, while
 * visitors and tip coins are only registered as templates, to be built later by name. The wiring
 * has an order: the waiters come first, since the second chef and the manager take their list, and
 * the spawner is handed back to them at the end.
 */
#include "game/scenes/restaurant_dining_room.hpp"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/circle_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/presentation/floating_text.hpp"
#include "game/presentation/follow_object.hpp"
#include "game/presentation/ring_segments.hpp"
#include "game/restaurant/chef.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/restaurant/second_chef.hpp"
#include "game/restaurant/sorting_order_restaurant.hpp"
#include "game/restaurant/table.hpp"
#include "game/restaurant/tip_coin_controller_rest.hpp"
#include "game/restaurant/visitor.hpp"
#include "game/restaurant/visitor_spawner.hpp"
#include "game/restaurant/waiter.hpp"
#include "game/scenes/bursts.hpp"
#include "game/scenes/palette.hpp"
#include "game/scenes/restaurant_room_layout.hpp"
#include "game/scenes/stand_panel.hpp"
#include "game/scenes/ui_kit.hpp"
#include "game/scenes/world_figure.hpp"
#include "game/scenes/world_label.hpp"
#include "game/shop/circle_slider_shopper.hpp"

namespace game {
namespace {

using ui::Anchor;

// A visitor, from its feet (world units). Orders are on top of the figure's own.
struct VisitorLook {
  eng::Vec2 bodySize{0.9f, 1.3f};
  eng::Vec3 bubbleAt{0, 1.9f, 0};  // over the head when seated
  eng::Vec2 bubbleSize{0.9f, 0.8f};
  // Measured from the bubble, not from the feet: the dish ends up 1.9 + 0.07 = 1.97 above the
  // feet.
  eng::Vec3 dishAt{0, 0.07f, 0};
  float dishSize = 0.55f;
  int bubbleOrder = 3;
  float moveSpeed = 2;
  float tipProbability = 0.5f;
  // Seated, the body rises behind the table top and draws just behind the table.
  float seatRise = 0.45f;
  int seatedOrderOffset = -3;
};
constexpr VisitorLook kVisitor;

// Offsets are from the waiter's feet, except trayAt, which is from the carried dish: the tray
// hangs at 0.62 - 0.16 = 0.46.
struct WaiterLook {
  eng::Vec2 bodySize{0.9f, 1.3f};
  eng::Vec3 dishAt{0.38f, 0.62f, 0};  // held up at the side
  float dishSize = 0.5f;
  eng::Vec3 trayAt{0, -0.16f, 0};
  eng::Vec2 traySize{0.8f, 0.22f};
  float moveSpeed = 2.5f;
  // The ring: over the head, its dots round a dark disc (canvas units).
  eng::Vec3 ringAbove{0.35f, 1.62f, 0};  // over the head, clear of the guest it serves
  float ringSize = 78;
  // Twelve dots on a radius of 27 stand about 14 units apart, so dots of 16 overlap slightly and
  // read as a closed ring. Their outer edge is at 27 + 8 = 35, inside the disc's radius of 39.
  // Change these four values together.
  float ringRadius = 27;
  float dotSize = 16;
  int dots = 12;
  // The ring fills in one second: 50 fixed steps of 0.02 s.
  float ringMax = 1;
  float ringStep = 0.02f;
};
constexpr WaiterLook kWaiter;

// Shared by both chefs: bodySize serves the two of them, moveSpeed only the first, and the dish
// fields and secondMoveSpeed only the second.
struct ChefLook {
  eng::Vec2 bodySize{0.9f, 1.5f};
  float moveSpeed = 1.5f;
  eng::Vec3 dishAt{-0.35f, 0.75f, 0};  // held over the counter
  float dishSize = 0.55f;
  int dishOrder = -142;  // in front of the counter, behind the waiters before it
  float secondMoveSpeed = 1.5f;
};
constexpr ChefLook kChef;

constexpr figure::TipCoinLook kTipCoin{
    .sprite = "restaurant_tip_coin",
    .coinSize = {0.64f, 0.56f},
    .coinAt = {0, 0.2f, 0},
    .tapRadius = 0.6f,          // 120 canvas units across
    .amountAt = {0, 0.62f, 0},  // over the coin, clear of the bubbles of the row in front
    .amountFont = 0.32f,
    .amountSize = {1.2f, 0.4f},
    .order = 0,  // over every figure of the room: the player must see and reach it
};

// Must not be empty: BuildVisitor takes the front entry as the picture a new visitor starts with.
const std::vector<std::string> kVisitorLooks = {"restaurant_visitor_0", "restaurant_visitor_1",
                                                "restaurant_visitor_2", "restaurant_visitor_3"};

using figure::Picture;
using figure::Point;

// The picture sits on a child at the figure's origin, so the root's position is where the feet
// stand, and effects on the body, such as the second chef's swelling, leave the dish beside it
// alone.
eng::SpriteRenderer& Body(eng::GameObject& figure, const std::string& sprite, eng::Vec2 size) {
  return Picture(Point(figure, "Body", {}), sprite, size, 0, figure::kFeet);
}

// Runs as the template's builder, so it sets up just the visitor itself; nothing here ties it to a
// table or a route.
void BuildVisitor(eng::GameObject& root, const RestaurantContent& content) {
  Visitor& visitor = root.AddComponent<Visitor>();
  visitor.foodInfo = content.foodInfo;
  visitor.visitorSprite = kVisitorLooks;
  visitor.spriteRenderer = Body(root, kVisitorLooks.front(), kVisitor.bodySize);
  visitor.moveSpeed = kVisitor.moveSpeed;
  visitor.tipProbability = kVisitor.tipProbability;
  visitor.tipCoinPrefab = kTipCoinRestTemplate;
  visitor.seatRise = kVisitor.seatRise;
  visitor.seatedOrderOffset = kVisitor.seatedOrderOffset;
  eng::GameObject& bubble = Point(root, "Order", kVisitor.bubbleAt);
  Picture(bubble, "restaurant_order_bubble", kVisitor.bubbleSize, kVisitor.bubbleOrder);
  // The dish draws one order above its bubble, 4 over 3; at an equal order the bubble could cover
  // it.
  visitor.spriteRendererProducts =
      Picture(Point(bubble, "Dish", kVisitor.dishAt), "", {kVisitor.dishSize, kVisitor.dishSize},
              kVisitor.bubbleOrder + 1);
  // The dish is a child of the bubble, so switching this one object shows or hides the whole
  // order.
  bubble.SetActive(false);
  visitor.productVisitor = bubble;
}

// Puts a Table on each dining table, with the point its waiter serves it from.
std::vector<eng::Ref<eng::GameObject>> BuildTables(eng::GameObject& room) {
  std::vector<eng::Ref<eng::GameObject>> tables;
  for (const room::Piece& piece : room::kFurniture) {
    if (piece.family != ItemType::Table) continue;
    eng::GameObject* object = room.Find(piece.name);
    // A piece listed in the layout but absent from the room is skipped, so the result can be
    // shorter than the layout's tables, or empty. The rest keep the layout's order.
    if (!object) continue;
    Table& table = object->AddComponent<Table>();
    table.waiterPosition = Point(*object, "WaiterPoint", room::kTableWaiterOffset);
    tables.emplace_back(object);
  }
  return tables;
}

VisitorSpawner& BuildSpawner(eng::GameObject& dining, RestaurantManager& manager,
                             std::vector<eng::Ref<eng::GameObject>> tables) {
  VisitorSpawner& spawner = dining.CreateChild("VisitorSpawner").AddComponent<VisitorSpawner>();
  spawner.visitorPrefab = kVisitorTemplate;
  // The route points are children of the dining room beside the spawner, so their offsets are the
  // room's and not the spawner's.
  spawner.spawnPoint = Point(dining, "SpawnPoint", room::kSpawnPoint);
  spawner.entrance = Point(dining, "Entrance", room::kEntrance);
  spawner.midwayPoint = Point(dining, "MidwayPoint", room::kMidwayPoint);
  spawner.tables = std::move(tables);
  spawner.preExitPoint1 = Point(dining, "PreExitPoint1", room::kPreExitPoint1);
  spawner.preExitPoint2 = Point(dining, "PreExitPoint2", room::kPreExitPoint2);
  spawner.exit = Point(dining, "Exit", room::kExit);
  spawner.manager = manager;
  return spawner;
}

// The ring over a waiter's head, on the interface's world layer: dots round a dark disc, lit one
// by one as the ring fills.
eng::Slider& BuildRing(eng::GameObject& layer, const std::string& name, eng::GameObject& waiter) {
  eng::GameObject& holder = ui::Node(layer, name, ui::kHolder);
  // The ring lives on the interface layer and not under the waiter, so it does not move with the
  // figure by itself; this component carries it along at the given offset.
  auto& follow = holder.AddComponent<FollowObject>();
  follow.target = waiter;
  follow.offset = kWaiter.ringAbove;
  const eng::Vec2 size{kWaiter.ringSize, kWaiter.ringSize};
  eng::Image& disc = ui::Panel(holder, "Ring", Anchor::Center, {0, 0}, size,
                               palette::kInk.WithAlpha(0.7f), kWaiter.ringSize / 2);
  // Neither the disc nor its dots take touches, so a ring floating over a guest or a coin does not
  // swallow the tap meant for it.
  disc.raycastTarget = false;
  eng::Slider& slider = disc.gameObject().AddComponent<eng::Slider>();
  auto& segments = disc.gameObject().AddComponent<RingSegments>();
  segments.slider = slider;
  segments.lit = palette::kGold;
  segments.unlit = palette::kWhite.WithAlpha(0.25f);
  for (int i = 0; i < kWaiter.dots; ++i) {
    // Starts at a quarter turn, the top, and subtracts, so the dots run clockwise: dot 0 is at (0,
    // 27), dot 3 at (27, 0), dot 6 at (0, -27).
    const float angle = 1.5707964f - 6.2831853f * static_cast<float>(i) / kWaiter.dots;
    const eng::Vec2 at{kWaiter.ringRadius * std::cos(angle), kWaiter.ringRadius * std::sin(angle)};
    eng::Image& dot =
        ui::Panel(disc.gameObject(), "Dot_" + std::to_string(i), Anchor::Center, at,
                  {kWaiter.dotSize, kWaiter.dotSize}, palette::kGold, kWaiter.dotSize / 2);
    dot.outlineWidth = 0;
    dot.raycastTarget = false;
    // The order of this list is the order round the ring; adding dots in another order would break
    // the clockwise fill.
    segments.segments.emplace_back(&dot);
  }
  // Only the disc is switched off. The holder above it stays active, so following the waiter does
  // not depend on the ring being shown. Hiding the waiter does not hide the ring either, as it is
  // not its child.
  disc.gameObject().SetActive(false);
  return slider;
}

std::vector<eng::Ref<Waiter>> BuildWaiters(eng::GameObject& dining, eng::GameObject& layer,
                                           const RestaurantContent& content) {
  std::vector<eng::Ref<Waiter>> waiters;
  // The homes set the number of waiters, and the same index reads kCounterPickUps, which therefore
  // needs at least as many entries.
  for (std::size_t k = 0; k < std::size(room::kWaiterHomes); ++k) {
    const std::string name = "Waiter_" + std::to_string(k);
    eng::GameObject& figure = Point(dining, name, room::kWaiterHomes[k]);
    Waiter& waiter = figure.AddComponent<Waiter>();
    waiter.foodInfo = content.foodInfo;
    waiter.spriteRenderer = Body(figure, "restaurant_waiter", kWaiter.bodySize);
    waiter.moveSpeed = kWaiter.moveSpeed;
    // Belongs to the dining room and not to the figure: as the waiter's child the pick-up point
    // would walk away with it and never be reached.
    waiter.counter = Point(dining, name + "_Counter", room::kCounterPickUps[k]);
    eng::GameObject& dish = Point(figure, "CarriedDish", kWaiter.dishAt);
    waiter.spriteRendererProducts = Picture(dish, "", {kWaiter.dishSize, kWaiter.dishSize}, 2);
    // Order 1 puts the tray between the body at 0 and the dish at 2. As a child of the dish point
    // it is also shown and hidden with the dish.
    Picture(Point(dish, "Tray", kWaiter.trayAt), "restaurant_tray", kWaiter.traySize, 1);
    dish.SetActive(false);
    auto& ring = figure.AddComponent<CircleSliderShopper>();
    ring.sliderCircle = BuildRing(layer, name + "_Ring", figure);
    ring.maxTimer = kWaiter.ringMax;
    ring.stepTimer = kWaiter.ringStep;
    waiter.circleSliderShopper = ring;
    figure.SetActive(false);  // the manager shows it by the level
    waiters.emplace_back(&waiter);
  }
  return waiters;
}

eng::GameObject& BuildChef(eng::GameObject& kitchen) {
  eng::GameObject& figure = Point(kitchen, "Chef", room::kChefPlace);
  Chef& chef = figure.AddComponent<Chef>();
  eng::SpriteRenderer& body = Body(figure, "restaurant_chef", kChef.bodySize);
  body.gameObject().AddComponent<SortingOrderRestaurant>().spriteRenderer = body;
  // The same place the figure starts from, kept as a separate point of the kitchen so the chef can
  // walk to the counter and still have a fixed spot to come back to.
  chef.cookingPosition = Point(kitchen, "CookingPosition", room::kChefPlace);
  chef.counter = Point(kitchen, "ChefCounter", room::kChefCounter);
  chef.moveSpeed = kChef.moveSpeed;
  figure.SetActive(false);  // the manager shows it from level 1
  return figure;
}

void BuildSecondChef(eng::GameObject& kitchen, const std::vector<eng::Ref<Waiter>>& waiters,
                     const RestaurantContent& content) {
  eng::GameObject& figure = Point(kitchen, "SecondChef", room::kSecondChefPlace);
  SecondChef& chef = figure.AddComponent<SecondChef>();
  chef.foodInfo = content.foodInfo;
  chef.spriteRenderer = Body(figure, "restaurant_second_chef", kChef.bodySize);
  auto& animator = chef.spriteRenderer->gameObject().AddComponent<eng::SpriteAnimator>();
  // The idle state has a single frame, so the chef stands still in it; it is also the default
  // state set below.
  animator.AddState({SecondChef::kIdleAnimation, {"restaurant_second_chef"}, 1, true, {}});
  // Pleased to serve: the chef swells a little and back while it holds a dish up.
  animator.AddState({SecondChef::kServingAnimation,
                     {"restaurant_second_chef", "restaurant_second_chef"},
                     4,
                     true,
                     {1.0f, 1.06f}});
  animator.defaultState = SecondChef::kIdleAnimation;
  chef.animationPlay = animator;
  chef.point1 = Point(kitchen, "SecondChefPlace", room::kSecondChefPlace);
  chef.point2 = Point(kitchen, "SecondChefPass", room::kSecondChefPass);
  chef.moveSpeed = kChef.secondMoveSpeed;
  eng::GameObject& dish = Point(figure, "HeldDish", kChef.dishAt);
  chef.spriteRendererProducts =
      Picture(dish, "", {kChef.dishSize, kChef.dishSize}, kChef.dishOrder);
  dish.SetActive(false);
  chef.productChef = dish;
  // The list must already be filled here, which is why BuildDiningRoom makes the waiters before
  // this chef.
  chef.waiters = waiters;
}

}  // namespace

void BuildDiningRoom(eng::World& world, eng::GameObject& room, eng::GameObject& kitchen,
                     eng::GameObject& layer, RestaurantManager& manager,
                     const RestaurantContent& content) {
  eng::GameObject& dining = room.CreateChild("DiningRoom");
  // One burst and one rising "+amount" for every coin: a paid coin moves the burst to itself.
  const eng::Ref<eng::ParticleSystem> burst(
      &dining.CreateChild("TipBurst")
           .AddComponent<eng::ParticleSystem>(bursts::TipCoins(kTipCoin.order + 2)));
  RegisterFloatingTextTemplate(world);
  FloatingText& rising = dining.CreateChild("TipTexts").AddComponent<FloatingText>();
  rising.canvas = layer;
  rising.textTemplate = "Prefabs/FloatingText";
  rising.startColor = palette::kGold;
  // The template below outlives this function, so it captures references to the components and not
  // the local names.
  const eng::Ref<FloatingText> risingRef(rising);
  // The builder keeps a reference to the content, so the content must live as long as visitors can
  // still be made from this template.
  world.RegisterTemplate(kVisitorTemplate,
                         [&content](eng::GameObject& root) { BuildVisitor(root, content); });
  world.RegisterTemplate(kTipCoinRestTemplate, [burst, risingRef](eng::GameObject& root) {
    figure::BuildTipCoin<TipCoinControllerRest>(root, kTipCoin, burst, risingRef);
  });
  // The manager and the visitors get the same template name, so coins from either look alike and
  // share the one burst and rising text.
  manager.tipCoinPrefab = kTipCoinRestTemplate;

  std::vector<eng::Ref<Waiter>> waiters = BuildWaiters(dining, layer, content);
  manager.chef = BuildChef(kitchen);
  BuildSecondChef(kitchen, waiters, content);
  manager.waiters = waiters;
  // The tables are made as an argument, so each dining table has its Table before the spawner
  // receives the list.
  VisitorSpawner& spawner = BuildSpawner(dining, manager, BuildTables(room));
  manager.spawner = spawner;
  // Closes the circle: the waiters were built before there was a spawner, so their reference to it
  // can only be set now. A waiter added after this loop would be left without one.
  for (const eng::Ref<Waiter>& waiter : waiters) waiter->spawner = spawner;
}

}  // namespace game
