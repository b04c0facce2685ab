#pragma once
// A small dining room built by hand: tables on a line, the visitors' route, the manager and the
// spawner, and on request a waiter (with its ring) and a second chef watching it. Visitors walk
// fast, so a test reaches the part it is about in a few seconds of game time.

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/restaurant/second_chef.hpp"
#include "game/restaurant/visitor.hpp"
#include "game/restaurant/visitor_spawner.hpp"
#include "game/restaurant/waiter.hpp"
#include "tests/game/restaurant/restaurant_fixture.hpp"

namespace restaurant_test {

class DiningRoomTest : public RestaurantTest {
 public:
  static constexpr const char* kVisitorTemplate = "Test/Visitor";
  static constexpr const char* kCoinTemplate = "Test/TipCoinRest";

 protected:
  struct Plan {
    std::vector<eng::Vec2> tables{{-2, 0}, {2, 0}};
    std::vector<bool> tableComponents;  // empty: every table point carries a Table
    bool waiter = false;
    eng::Vec2 waiterHome{0, 3};
    eng::Vec2 counter{0, 5};
    float waiterSpeed = 2;
    bool waiterShown = true;  // hidden, it starts work when the test shows it
    bool secondChef = false;
    float visitorSpeed = 4;
    float tipProbability = 1;
  };
  struct Room {
    game::RestaurantManager* manager = nullptr;
    game::VisitorSpawner* spawner = nullptr;
    std::vector<eng::GameObject*> tables;
    game::Waiter* waiter = nullptr;
    game::SecondChef* secondChef = nullptr;
  };

  // Builds the room in the open world and runs its first frame.
  Room Build(const Plan& plan);
  Room Build() { return Build(Plan{}); }

  // The visitors alive, in order of arrival.
  std::vector<game::Visitor*> Visitors(const Room& room) const;
  // Runs frames until `done` holds or `seconds` of game time have passed; whether it held.
  template <class F>
  bool RunUntil(F done, double seconds) {
    const double end = world().time() + seconds;
    while (!done()) {
      if (world().time() >= end) return false;
      Frames(1);
    }
    return true;
  }
  // A stored seated visitor at table `index` of `room`'s plan.
  static std::string SeatedRecord(eng::Vec2 at, int index);
  // The stand income whose mean over the six stands is `mean`.
  void SetMeanIncome(long long mean);
};

}  // namespace restaurant_test
