#pragma once
// The pond scene on the small test tables: six stands with price base 100 (all factors 1.5),
// income base 10 (factor 1.5), five bonus entries, pond levels 0..3 with cycles 5, 4, 2.5 and
// 1 seconds; pond prices 3, 100, 1000, 10000, 10000, 100000.

#include <string>
#include <vector>

#include "engine/data/big_amount.hpp"
#include "tests/support/world_fixture.hpp"

namespace eng {
class GameObject;
}

namespace game {
class FishRenovationController;
class FishingArealController;
class InventoryController;
class InventoryStart;
class PondRenovationController;
class TimerAction;
}  // namespace game

namespace ponds_test {

class PondSceneTest : public testing_support::WorldTest {
 protected:
  void SetUp() override;
  // Loads the scene (after the test has set any stored keys) and runs its first frames.
  void OpenScene();

  eng::GameObject& Panel(int id);
  game::InventoryController& Stand(int id);
  game::InventoryStart& Purchase(int id);
  game::TimerAction& Timer(int id);
  game::FishingArealController& Pond(int id);
  game::PondRenovationController& RenovationEntry(int id);
  game::FishRenovationController& FishEntry(int id);
  eng::GameObject& Object(const std::string& path);

  void SetCoins(const eng::BigAmount& coins);
  void SetCrystals(const eng::BigAmount& crystals);
  eng::BigAmount Coins();
  eng::BigAmount Crystals();
  std::string TextOf(const eng::GameObject& object);
  // Buys pond `id` through its buy popup's button, with just enough coins.
  void Buy(int id);

  // Every event of both hubs, in the order sent, with its payload.
  std::vector<std::string> events;
  void RecordEvents();
};

}  // namespace ponds_test
