// A save edited by hand may hold any 32-bit value under a key the game counts with. The pond
// scene must load such a save and play on without any count overflowing; the sanitised build
// stops at the first overflow, so every case here runs the paths that count.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/pond_renovation_controller.hpp"
#include "game/ponds/pond_renovation_manager.hpp"
#include "tests/game/ponds/pond_scene_fixture.hpp"

namespace {

struct StoredCase {
  const char* key;
  int value;
};

std::string CaseName(const ::testing::TestParamInfo<StoredCase>& info) {
  std::string name = info.param.key;
  name += info.param.value < 0 ? "_Lowest" : "_Highest";
  return name;
}

class StoredExtremesTest : public ponds_test::PondSceneTest,
                           public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredExtremesTest, ThePondsLoadAndPlayWithoutOverflow) {
  eng::SettingsStore& store = world().store();
  store.SetInt("START_GAME", 1);
  store.SetInt("FishingAreaI_1", 1);
  store.SetInt("INVENTORY_1_COUNTER", 1);
  store.SetFloat("InventoryPanel1_SLIDER_VALUE", 100);  // the next upgrade is a bonus step
  store.SetInt("InventoryPanel1_STAR", 5);              // whose star starts a row in a new colour
  store.SetInt(GetParam().key, GetParam().value);
  OpenScene();
  SetCoins(eng::BigAmount::Parse("1" + std::string(60, '0')));
  SetCrystals(eng::BigAmount::Parse("1" + std::string(30, '0')));
  game::MetagameEventManager::SendUpdatePurchaseInventory();

  // As the engine calls the game: an exception ends the one call (a price past the range of a
  // double at an absurd level does), and the game goes on.
  const auto play = [this](const char* what, auto&& call) { world().GuardContext(what, call); };
  game::InventoryController& stand = Stand(1);
  for (int i = 0; i < 3 && stand.updatePurchase->IsInteractable(); ++i)
    play("upgrade", [&] { stand.UpdateInventory(); });
  play("renovation list", [&] {
    world().FindObjectOfType<game::PondRenovationManager>(true)->ActivePondRenovation();
  });
  game::PondRenovationController& entry = RenovationEntry(1);
  if (entry.pundPurchaseButton->IsInteractable())
    play("renovate", [&] { entry.UpdatePandLevel(); });
  Buy(2);
  Seconds(6);
  EXPECT_TRUE(Stand(2).inventoryFinish->activeSelf()) << "the game went on";
}

INSTANTIATE_TEST_SUITE_P(HandEditedSaves, StoredExtremesTest, ::testing::ValuesIn([] {
                           std::vector<StoredCase> cases;
                           for (const char* key :
                                {"FishingAreaI_1_LEVEL", "InventoryPanel1_LEVEL",
                                 "INVENTORY_1_COUNTER", "InventoryPanel1_N", "InventoryPanel1_STAR",
                                 "InventoryPanel1_STAR_COLOR", "CAUNT_POND_ACTIVE"}) {
                             cases.push_back({key, INT_MAX});
                             cases.push_back({key, INT_MIN});
                           }
                           return cases;
                         }()),
                         CaseName);

}  // namespace
