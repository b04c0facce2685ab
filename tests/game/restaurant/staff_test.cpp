// The kitchen staff: a waiter's service and its waits, the visitors it takes, the second chef at
// the pass, the chef, the layering of the room, and which staff work at which level.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/restaurant/chef.hpp"
#include "game/restaurant/sorting_order_restaurant.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/shop/circle_slider_shopper.hpp"
#include "tests/game/restaurant/dining_room_fixture.hpp"

namespace {

using game::Visitor;

// Follows waiters and chefs through simulated time in small rooms built from a plan, then checks
// sprite layering and the staff of the full restaurant scene. In the service tests a visitor is
// stored as already seated before the room is built, so a waiter that is shown starts on it
// without waiting for anyone to walk in. Tests then advance the time or run until a condition
// holds, and read positions, rings, carried dishes and the visitor's state. Distances are chosen
// to make walks last whole or half seconds, which puts each phase at a known time.
class StaffTest : public restaurant_test::DiningRoomTest {
 protected:
  // One table at the origin (its waiter point one unit right), a visitor seated at it, and a
  // waiter standing on that point with its counter two units above: each walk takes a second.
  Room OneVisitorOneWaiter(Plan plan = {}) {
    // The stored visitor must be in place before Build, which restores it at its seat.
    store().SetString("VISITORS_DATA", R"({"visitors":[)" + SeatedRecord({0, 0}, 0) + "]}");
    // Only tables, waiter, waiter home and counter are overwritten; other settings of the caller's
    // plan, such as waiterShown or secondChef, are kept.
    plan.tables = {{0, 0}};
    plan.waiter = true;
    plan.waiterHome = {1, 0};
    plan.counter = {1, 2};
    return Build(plan);
  }
  // The ring shows during a wait and not on a walk, which lets the tests tell the two apart.
  static bool RingShown(const game::Waiter& waiter) {
    return waiter.circleSliderShopper->sliderCircle->gameObject().activeSelf();
  }
  static bool Carries(const game::Waiter& waiter) {
    return waiter.spriteRendererProducts->gameObject().activeSelf();
  }
};

// Expected schedule: take the order 0 to 1 s, walk 1 to 2, wait at the counter 2 to 3, walk back 3
// to 4, hand over 4 to 5. The checks fall at about 0.5, 1.1, 2.5, 3.5, 4.8 and 5.1 s, away from
// the phase edges, so a frame more or less does not change the result.
TEST_F(StaffTest, AWaiterTakesTheOrderFetchesTheDishAndHandsItOverWithThreeOneSecondWaits) {
  store().SetInt("Kingfish_Steak1_status", 1);
  const Room room = OneVisitorOneWaiter();
  Visitor* visitor = Visitors(room).at(0);
  game::Waiter& waiter = *room.waiter;
  EXPECT_TRUE(visitor->IsBeingServed());
  EXPECT_FALSE(waiter.IsAvailable());

  Seconds(0.5);  // taking the order at the table
  EXPECT_TRUE(RingShown(waiter));
  EXPECT_EQ(waiter.transform().position(), (eng::Vec3{1, 0, 0}));
  Seconds(0.6);  // the ring is full in a second and goes
  EXPECT_FALSE(RingShown(waiter));
  Seconds(1.4);  // a second's walk, then waiting at the counter
  EXPECT_EQ(waiter.transform().position(), (eng::Vec3{1, 2, 0}));
  EXPECT_TRUE(RingShown(waiter));
  EXPECT_FALSE(Carries(waiter));
  Seconds(1.0);  // carrying the dish back
  EXPECT_TRUE(Carries(waiter));
  EXPECT_EQ(waiter.spriteRendererProducts->sprite(), "food_kingfish_steak");
  Seconds(1.3);  // 4.8 s: at the table, handing it over
  // The waiter is back at the table, but the order counts as received only when the third wait
  // ends at 5 s.
  EXPECT_FALSE(visitor->HasOrder());
  Seconds(0.3);
  EXPECT_TRUE(visitor->HasOrder()) << "three waits of a second and two walks of a second";
  EXPECT_FALSE(visitor->IsBeingServed());
  EXPECT_FALSE(Carries(waiter));
  EXPECT_TRUE(waiter.IsAvailable());
  EXPECT_EQ(room.manager->ServedVisitors(), 1);
}

TEST_F(StaffTest, AWaiterTakesOnlyAVisitorSeatedLessThanAThirdOfAUnitFromItsTable) {
  // The two distances stand on either side of the limit: 0.3 is already too far and 0.29 is near
  // enough. Each case opens a new world so the first visitor cannot affect the second.
  for (const auto& [away, taken] : {std::pair{0.3f, false}, std::pair{0.29f, true}}) {
    Open();
    Plan plan;
    // The waiter stays hidden until the visitor has been moved. Shown from the start, it would
    // take the visitor at its seat, at distance 0.
    plan.waiterShown = false;
    const Room room = OneVisitorOneWaiter(plan);
    Visitor* visitor = Visitors(room).at(0);
    visitor->transform().setPosition({away, 0, 0});
    room.waiter->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(visitor->IsBeingServed(), taken) << away;
    EXPECT_EQ(room.waiter->IsAvailable(), !taken) << away;
  }
}

TEST_F(StaffTest, AVisitorAtATableWithoutATableComponentIsServedFromTheTablesOwnPoint) {
  Plan plan;
  plan.tableComponents = {false};
  const Room room = OneVisitorOneWaiter(plan);
  EXPECT_TRUE(log().Contains("Table script not found on target table!"));
  Visitor* visitor = Visitors(room).at(0);
  // A normal service takes five seconds, so eight leave room for walks of another length while
  // still catching a waiter that never finishes.
  ASSERT_TRUE(RunUntil([&] { return visitor->HasOrder(); }, 8)) << "the waiter is not stuck";
  EXPECT_TRUE(room.waiter->IsAvailable());
}

TEST_F(StaffTest, ADishWithoutAPictureIsCarriedUnseenAndServedAllTheSame) {
  store().SetInt("Kingfish_Steak1_status", 1);
  Plan plan;
  plan.waiterShown = false;
  const Room room = OneVisitorOneWaiter(plan);
  // Done while the waiter is hidden, since it starts on the seated visitor as soon as it is shown.
  room.waiter->foodInfo.clear();  // it knows no dish pictures at all
  room.waiter->gameObject().SetActive(true);
  Visitor* visitor = Visitors(room).at(0);
  // The dish leaves the counter at about 3 s and is handed over at about 5 s, so both limits of
  // four seconds have slack.
  ASSERT_TRUE(RunUntil([&] { return room.waiter->IsDelivering(); }, 4));
  EXPECT_FALSE(Carries(*room.waiter));
  ASSERT_TRUE(RunUntil([&] { return visitor->HasOrder(); }, 4)) << "the service goes on";
}

TEST_F(StaffTest, TheSecondChefHoldsUpTheDishOfAWaiterAtTheCounterUntilItLeaves) {
  store().SetInt("Kingfish_Steak1_status", 1);
  Plan plan;
  plan.secondChef = true;
  const Room room = OneVisitorOneWaiter(plan);
  const game::SecondChef& chef = *room.secondChef;
  EXPECT_EQ(chef.CurrentAnimation(), "");
  // The exact comparison works because the walk ends on the counter point itself, and it turns
  // false as soon as the waiter walks back.
  const auto atCounter = [&] { return room.waiter->transform().position().y == 2; };
  ASSERT_TRUE(RunUntil(atCounter, 3));
  Seconds(0.6);  // a step of one unit at two units a second
  EXPECT_EQ(chef.CurrentAnimation(), "Player_Scale");
  EXPECT_EQ(chef.transform().position(), (eng::Vec3{-1, 7, 0})) << "at the pass";
  EXPECT_TRUE(chef.productChef->activeSelf());
  EXPECT_EQ(chef.spriteRendererProducts->sprite(), "food_kingfish_steak");
  EXPECT_EQ(chef.CurrentOrderIndex(), Visitors(room).at(0)->GetProductIndex());

  // The wait at the counter lasts one second and 0.6 of it has passed, so the waiter leaves well
  // within the limit.
  ASSERT_TRUE(RunUntil([&] { return !atCounter(); }, 2));
  Seconds(0.7);
  EXPECT_EQ(chef.CurrentAnimation(), "Idel_Player");
  EXPECT_EQ(chef.transform().position(), (eng::Vec3{0, 7, 0})) << "back in the kitchen";
  EXPECT_FALSE(chef.productChef->activeSelf());
}

TEST_F(StaffTest, ASecondChefWithNoWaitersSaysSo) {
  Plan plan;
  plan.secondChef = true;
  Build(plan);
  EXPECT_TRUE(log().Contains("No waiters found in the scene!"));
}

TEST_F(StaffTest, TheChefCooksCarriesTheDishToTheCounterAndWaitsThereForItsOrderToBeTaken) {
  game::Chef* chef = nullptr;
  {
    // The chef is added before its cooking place and counter exist. All three are wired inside one
    // scope, before any time passes.
    eng::World::BuildScope scope(world());
    eng::GameObject& figure = world().CreateObject("Chef");
    chef = &figure.AddComponent<game::Chef>();
    eng::GameObject& cooking = world().CreateObject("CookingPosition");
    cooking.transform().setPosition({-2, 5, 0});
    eng::GameObject& counter = world().CreateObject("ChefCounter");
    counter.transform().setPosition({0, 5, 0});
    chef->cookingPosition = &cooking;
    chef->counter = &counter;
    // Starting on the cooking position means no walk comes first, so the three seconds of cooking
    // count from the start.
    figure.transform().setPosition({-2, 5, 0});
  }
  // Stops just short of the three seconds. The remaining 0.1 s and a one-second walk end at 4.0 s,
  // and the next check falls at 4.1 s.
  Seconds(2.9);
  EXPECT_EQ(chef->transform().position(), (eng::Vec3{-2, 5, 0})) << "cooking for 3 s";
  Seconds(1.2);  // two units at two a second
  EXPECT_EQ(chef->transform().position(), (eng::Vec3{0, 5, 0}));
  EXPECT_TRUE(chef->IsOrderReady());
  // Longer than a whole round of cooking and walking, so a chef that did not wait would have been
  // seen to leave.
  Seconds(10);
  EXPECT_EQ(chef->transform().position(), (eng::Vec3{0, 5, 0})) << "nobody takes it: it waits";
  // Releases the chef by hand because this test has no waiter.
  chef->ResetOrderReady();
  Seconds(1.1);
  EXPECT_EQ(chef->transform().position(), (eng::Vec3{-2, 5, 0})) << "back to cook";
}

TEST_F(StaffTest, TheRoomsSpritesAreLayeredByHeightLowerInFront) {
  // The order is minus ten times the height, cut towards zero: 1.25 gives -12.5 and so -12, and
  // -0.37 gives 3.7 and so 3. Rounding to the nearest would turn -0.15 into 2 instead of 1.
  const std::pair<float, int> cases[] = {{0.05f, 0}, {-0.15f, 1}, {1.25f, -12}, {-0.37f, 3}};
  for (const auto& [y, order] : cases) {
    eng::SpriteRenderer* sprite = nullptr;
    {
      eng::World::BuildScope scope(world());
      eng::GameObject& piece = world().CreateObject("Piece");
      piece.transform().setPosition({3, y, 0});
      sprite = &piece.AddComponent<eng::SpriteRenderer>();
      piece.AddComponent<game::SortingOrderRestaurant>().spriteRenderer = sprite;
    }
    Frames(1);
    EXPECT_EQ(sprite->sortingOrder(), order) << y;
  }
}

TEST_F(StaffTest, TheKitchenOpensWithTheRestaurantAndTheStaffComeWithTheLevel) {
  // A stored state and what must show for it: the opening display, the kitchen, the parts that
  // need level 1, the waiter that needs level 2, and the manager's waiter count.
  struct Case {
    int open, level;
    bool closedParts, kitchen, levelParts, secondWaiter;
    int waiters;
  };
  // Open at level 0 is a state of its own: the kitchen is shown, but the chef and the waiters are
  // not there yet.
  const Case cases[] = {
      {0, 0, true, false, false, false, 1},
      {1, 0, false, true, false, false, 1},
      {1, 1, false, true, true, false, 1},
      {1, 2, false, true, true, true, 2},
  };
  for (const Case& c : cases) {
    store().SetInt("RESTAURANT_OPEN", c.open);
    store().SetInt("RESTAURANT_LEVEL", c.level);
    OpenScene(game::kRestaurantScene);
    const std::string at = "open " + std::to_string(c.open) + ", level " + std::to_string(c.level);
    EXPECT_EQ(Object("SliderRestOpen").activeSelf(), c.closedParts) << at;
    EXPECT_EQ(Object("Kitchen").activeSelf(), c.kitchen) << at;
    // This button runs against the level parts: it shows at level 0 and goes at level 1.
    EXPECT_EQ(Object("ButtonMenuStop").activeSelf(), !c.levelParts) << at;
    for (const char* part : {"TimerRestProfit", "TableProfit", "Chef", "Waiter_0"})
      EXPECT_EQ(Object(part).activeSelf(), c.levelParts) << at << ": " << part;
    EXPECT_EQ(Object("Waiter_1").activeSelf(), c.secondWaiter) << at;
    // The count is 1 even at level 0, where the first waiter is hidden, so it does not tell
    // whether a waiter can be seen.
    EXPECT_EQ(Find<game::RestaurantManager>().WaitersInService(), c.waiters) << at;
  }
}

}  // namespace
