/*
 * Builds a small dining room from a plan, without loading the game's scene. Visitors and coins are
 * registered as templates, which the manager and the spawner then name by key, while tables, route
 * points, the waiter and the second chef are created directly and wired by reference. All of that
 * happens inside one build scope that closes before the first frame runs, so no component meets a
 * frame half wired. The returned room holds plain pointers into the open world and is of use only
 * while that world lives. Two further helpers prepare stored values: a seated visitor's record and
 * the stand income.
 */
#include "tests/game/restaurant/dining_room_fixture.hpp"

#include <fmt/format.h>

#include "engine/render/sprite_animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/shop/circle_slider_shopper.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/table.hpp"
#include "game/restaurant/tip_coin_controller_rest.hpp"

namespace restaurant_test {
namespace {

eng::GameObject& Point(eng::World& world, const std::string& name, eng::Vec2 at) {
  eng::GameObject& point = world.CreateObject(name);
  point.transform().setPosition({at.x, at.y, 0});
  return point;
}

// Body of the visitor template: everything a visitor refers to is made as a child of its own root,
// so two visitors never share a picture or an order bubble.
void BuildVisitor(eng::GameObject& root, const std::vector<game::FoodInfoRef>& dishes, float speed,
                  float tips) {
  auto& visitor = root.AddComponent<game::Visitor>();
  visitor.foodInfo = dishes;
  visitor.moveSpeed = speed;
  visitor.tipProbability = tips;
  visitor.tipCoinPrefab = DiningRoomTest::kCoinTemplate;
  visitor.visitorSprite = {"look_0", "look_1"};
  visitor.spriteRenderer = &root.CreateChild("Body").AddComponent<eng::SpriteRenderer>();
  eng::GameObject& bubble = root.CreateChild("Order");
  visitor.spriteRendererProducts = &bubble.CreateChild("Dish").AddComponent<eng::SpriteRenderer>();
  // The dish's picture hangs under the bubble, so this one switch hides both until an order is
  // shown.
  bubble.SetActive(false);
  visitor.productVisitor = &bubble;
}

// The controller sits on the root and the coin is a child, so hiding the coin leaves the
// controller's own object active.
void BuildCoin(eng::GameObject& root) {
  auto& coin = root.AddComponent<game::TipCoinControllerRest>();
  coin._coinGO = &root.CreateChild("Coin");
}

}  // namespace

DiningRoomTest::Room DiningRoomTest::Build(const Plan& plan) {
  Room room;
  {
    eng::World::BuildScope scope(world());
    const std::vector<game::FoodInfoRef> dishes = game::LoadRestaurantContent(world()).foodInfo;
    // Dishes and plan are captured by value because the template is run later, when the plan
    // passed to Build may be gone; the overload without arguments passes a temporary.
    world().RegisterTemplate(kVisitorTemplate, [dishes, plan](eng::GameObject& root) {
      BuildVisitor(root, dishes, plan.visitorSpeed, plan.tipProbability);
    });
    world().RegisterTemplate(kCoinTemplate, BuildCoin);

    std::vector<eng::Ref<eng::GameObject>> tablePoints;
    for (std::size_t i = 0; i < plan.tables.size(); ++i) {
      eng::GameObject& point = Point(world(), "Table_" + std::to_string(i), plan.tables[i]);
      // A list that is not empty needs one entry per table, since it is read by the same index
      // without a check. A false entry leaves a bare point, which still goes to the spawner as a
      // table.
      if (plan.tableComponents.empty() || plan.tableComponents[i]) {
        auto& table = point.AddComponent<game::Table>();
        eng::GameObject& waiterPoint = point.CreateChild("WaiterPoint");
        waiterPoint.transform().setLocalPosition({1, 0, 0});
        table.waiterPosition = &waiterPoint;
      }
      // Both lists take every point in plan order, so an index into the room's tables is also the
      // spawner's table index.
      tablePoints.emplace_back(&point);
      room.tables.push_back(&point);
    }

    eng::GameObject& managerObject = world().CreateObject("RestaurantManager");
    room.manager = &managerObject.AddComponent<game::RestaurantManager>();
    room.manager->tipCoinPrefab = kCoinTemplate;

    eng::GameObject& spawnerObject = world().CreateObject("VisitorSpawner");
    room.spawner = &spawnerObject.AddComponent<game::VisitorSpawner>();
    room.spawner->visitorPrefab = kVisitorTemplate;
    room.spawner->spawnPoint = &Point(world(), "SpawnPoint", {6, 4});
    room.spawner->entrance = &Point(world(), "Entrance", {6, 3});
    room.spawner->midwayPoint = &Point(world(), "MidwayPoint", {5, 2});
    room.spawner->tables = tablePoints;
    room.spawner->preExitPoint1 = &Point(world(), "PreExitPoint1", {5, -2});
    room.spawner->preExitPoint2 = &Point(world(), "PreExitPoint2", {6, -1});
    room.spawner->exit = &Point(world(), "Exit", {6, 4});
    room.spawner->manager = room.manager;
    // Manager and spawner refer to each other, so this half of the link has to wait until both
    // exist.
    room.manager->spawner = room.spawner;

    if (plan.waiter) {
      eng::GameObject& figure = Point(world(), "Waiter_0", plan.waiterHome);
      room.waiter = &figure.AddComponent<game::Waiter>();
      room.waiter->foodInfo = dishes;
      room.waiter->moveSpeed = plan.waiterSpeed;
      room.waiter->counter = &Point(world(), "Counter", plan.counter);
      room.waiter->spriteRendererProducts =
          &figure.CreateChild("CarriedDish").AddComponent<eng::SpriteRenderer>();
      // Hides only the carried dish, which is a child object; the waiter's figure keeps its own
      // state.
      room.waiter->spriteRendererProducts->gameObject().SetActive(false);
      eng::GameObject& ring = world().CreateObject("Ring");
      auto& shopper = figure.AddComponent<game::CircleSliderShopper>();
      shopper.sliderCircle = &ring.AddComponent<eng::Slider>();
      shopper.maxTimer = 1;
      shopper.stepTimer = 0.02f;
      ring.SetActive(false);
      room.waiter->circleSliderShopper = &shopper;
      // Comes last, when every field of the waiter is set, so that a test can show a hidden one
      // later without wiring anything.
      figure.SetActive(plan.waiterShown);
    }
    if (plan.secondChef) {
      eng::GameObject& figure = Point(world(), "SecondChef", {0, 7});
      room.secondChef = &figure.AddComponent<game::SecondChef>();
      room.secondChef->foodInfo = dishes;
      room.secondChef->moveSpeed = 2;
      // The first point equals the chef's starting place and the second lies one unit to its left,
      // so the whole walk is short.
      room.secondChef->point1 = &Point(world(), "Point1", {0, 7});
      room.secondChef->point2 = &Point(world(), "Point2", {-1, 7});
      eng::GameObject& dish = figure.CreateChild("HeldDish");
      room.secondChef->spriteRendererProducts = &dish.AddComponent<eng::SpriteRenderer>();
      dish.SetActive(false);
      room.secondChef->productChef = &dish;
      auto& animator = figure.AddComponent<eng::SpriteAnimator>();
      animator.AddState({"Idel_Player", {"chef"}, 1, true, {}});
      animator.AddState({"Player_Scale", {"chef", "chef"}, 4, true, {1, 1.06f}});
      room.secondChef->animationPlay = &animator;
      // Without a waiter in the plan the list stays empty, and the chef has nobody to watch.
      if (room.waiter) room.secondChef->waiters = {room.waiter};
    }
  }
  // Outside the build scope on purpose: this frame is the first one the finished room sees.
  Frames(1);
  return room;
}

// Keeps the spawner's order and skips references whose object is gone. The pointers are raw, so
// fetch them again after running frames in which a visitor may leave.
std::vector<game::Visitor*> DiningRoomTest::Visitors(const Room& room) const {
  std::vector<game::Visitor*> visitors;
  for (const eng::Ref<eng::GameObject>& object : room.spawner->ActiveVisitors()) {
    if (object) visitors.push_back(object->GetComponent<game::Visitor>());
  }
  return visitors;
}

// In the format string doubled braces print as single ones, so the three at the end close the last
// placeholder and then the record. Position and index are both stored and have to describe the
// same table: in the default plan, index 1 goes with {2, 0}.
std::string DiningRoomTest::SeatedRecord(eng::Vec2 at, int index) {
  return fmt::format(
      R"({{"x":{},"y":{},"z":0.0,"hasOrder":false,"isSeated":true,"tableIndex":{}}})", at.x, at.y,
      index);
}

// Puts the whole sum on one stand: a mean of 10 stores 60, which over six stands is 10 again,
// provided the test gives the other stands no income.
void DiningRoomTest::SetMeanIncome(long long mean) {
  store().SetString("INVENTORY_1_RPM", std::to_string(mean * 6));
}

}  // namespace restaurant_test
