// Stands and ponds in the pond scene: the first start, buying, upgrading, bonus steps, the
// maximum, and the mean income per minute.

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/box_collider_2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/auto_click_button.hpp"
#include "game/ponds/fishing_areal_controller.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/inventory_sorter.hpp"
#include "game/ponds/inventory_start.hpp"
#include "game/ponds/pond_prm_calculator.hpp"
#include "game/tasks/task_manager_upgrades.hpp"
#include "tests/game/ponds/pond_scene_fixture.hpp"

namespace {

using eng::BigAmount;
using ponds_test::PondSceneTest;

class StandTest : public PondSceneTest {};

TEST_F(StandTest, FreshInstallHasEveryPondClosedAndWritesTheDefaults) {
  OpenScene();
  eng::SettingsStore& store = world().store();
  EXPECT_EQ(store.GetInt("FishingAreaI_1", -1), 0);
  EXPECT_EQ(store.GetInt("CAUNT_POND_ACTIVE", -1), 0);
  for (int id = 1; id <= 6; ++id) {
    EXPECT_EQ(store.GetInt("INVENTORY_" + std::to_string(id) + "_COUNTER", -1), 0);
    EXPECT_TRUE(Stand(id).inventoryStart->activeSelf());
    EXPECT_FALSE(Stand(id).inventoryFinish->activeSelf());
    EXPECT_TRUE(Pond(id).closeArea->activeSelf());
    // A stand not bought still writes its income per minute: nothing, on the panel's cycle.
    EXPECT_EQ(store.GetString("INVENTORY_" + std::to_string(id) + "_RPM"), "0");
    // The stand prefix keys wait for the purchase.
    EXPECT_FALSE(store.HasKey("InventoryPanel" + std::to_string(id) + "_N"));
  }
  // The pond shows its price formatted; 13 coins cover pond 1 only.
  EXPECT_EQ(Pond(2).priceAreaText->text(), "100");
  EXPECT_TRUE(Pond(1).buttonUpgradeArea->activeSelf());
  EXPECT_FALSE(Pond(2).buttonUpgradeArea->activeSelf());
}

TEST_F(StandTest, BuyingPondOneStartsTheGameOnceWithTheEventsInOrder) {
  OpenScene();
  RecordEvents();
  game::MetagameEventManager::SendOpenStartInventoryPopup(1);
  game::InventoryStart& start = Purchase(1);
  ASSERT_TRUE(start.inventoryPopup->activeSelf());
  EXPECT_TRUE(start.startPurchase->IsInteractable());
  EXPECT_EQ(start.priceAreaText->text(), "3");
  EXPECT_EQ(start.nameAreaText->text(), "Pond 1");
  events.clear();
  start.AreaPurchase();

  const std::vector<std::string> expected = {"GameStart",
                                             "CoinsUpdated",
                                             "PurchaseFishingArea(1)",
                                             "ActiveArea",
                                             "UpdateButtonInventory",
                                             "UpdatePurchaseInventory",
                                             "UpdatePondRenovation",
                                             "CreativesCoin"};
  EXPECT_EQ(events, expected);
  eng::SettingsStore& store = world().store();
  EXPECT_EQ(store.GetInt("START_GAME"), 1);
  EXPECT_EQ(store.GetInt("FishingAreaI_1"), 1);
  EXPECT_EQ(store.GetInt("CAUNT_POND_ACTIVE"), 1);
  EXPECT_EQ(store.GetInt("INVENTORY_1_COUNTER"), 1);
  EXPECT_EQ(store.GetString("InventoryPanel1_PRICE"), "100");
  EXPECT_EQ(store.GetInt("InventoryPanel1_N"), 1);
  EXPECT_EQ(Coins(), BigAmount(10));
  EXPECT_EQ(Stand(1).levelText->text(), "Level 1");
  EXPECT_EQ(Stand(1).nameInventoryText->text(), "Octopus");
  // Level 1: trunc(1 x 1.5 x 1) = 1 -> 10 a cycle, 12 cycles of 5 s a minute.
  EXPECT_EQ(Stand(1).priceInventoryText->text(), "10");
  EXPECT_EQ(store.GetString("INVENTORY_1_RPM"), "120");
  EXPECT_TRUE(Pond(1).openArea->activeSelf());
  EXPECT_FALSE(Pond(1).boxCollider->enabled()) << "a bought pond cannot be tapped again";
}

TEST_F(StandTest, PondsCanBeBoughtInAnyOrderAndEachCountsOnce) {
  OpenScene();
  Buy(4);
  EXPECT_EQ(world().store().GetInt("CAUNT_POND_ACTIVE"), 1);
  EXPECT_EQ(world().store().GetInt("START_GAME"), 0) << "only pond 1 starts the game";
  Buy(1);
  Buy(2);
  EXPECT_EQ(world().store().GetInt("CAUNT_POND_ACTIVE"), 3);
  EXPECT_EQ(world().store().GetInt("FishingAreaI_3"), 0);
  EXPECT_EQ(world().store().GetInt("FishingAreaI_4"), 1);
  // Bought state survives a new world on the same store.
  EXPECT_FALSE(Stand(4).inventoryStart->activeSelf());
}

TEST_F(StandTest, PriceCoveredExactlyShowsTheMarkerAndAllowsBuying) {
  OpenScene();
  SetCoins(100);
  game::MetagameEventManager::SendActiveArea();
  EXPECT_TRUE(Pond(2).buttonUpgradeArea->activeSelf());
  game::MetagameEventManager::SendOpenStartInventoryPopup(2);
  EXPECT_TRUE(Purchase(2).startPurchase->IsInteractable());
  EXPECT_EQ(Purchase(2).priceAreaText->color(), eng::Color::White());
  SetCoins(99);
  game::MetagameEventManager::SendActiveArea();
  game::MetagameEventManager::SendOpenStartInventoryPopup(2);
  EXPECT_FALSE(Pond(2).buttonUpgradeArea->activeSelf());
  EXPECT_FALSE(Purchase(2).startPurchase->IsInteractable());
  EXPECT_EQ(Purchase(2).priceAreaText->color(), eng::Color::Red());
}

TEST_F(StandTest, UpgradesFollowThePriceTableAndTheBonusStepPaysCrystalsAndStars) {
  OpenScene();
  Buy(1);
  game::InventoryController& stand = Stand(1);
  SetCoins(100 + 200 + 300);
  RecordEvents();
  stand.UpdateInventory();  // the first upgrade costs the base price itself
  EXPECT_EQ(Coins(), BigAmount(500));
  // The upgrade task manager follows pond 1's stand since its purchase: it hears the new level.
  const game::TaskManagerUpgrades* tasks = game::TaskManagerUpgrades::Instance();
  ASSERT_NE(tasks, nullptr);
  ASSERT_NE(tasks->CurrentTask(), nullptr);
  EXPECT_EQ(tasks->CurrentTask()->CurrentProgress(), BigAmount(2));
  EXPECT_TRUE(log().Contains("1_TASK ID"));
  EXPECT_EQ(stand.updateInventoryText->text(), "200");
  const std::vector<std::string> expected = {"CoinsUpdated", "ActiveArea", "UpdateButtonInventory",
                                             "UpdatePurchaseInventory", "UpdatePondRenovation"};
  EXPECT_EQ(events, expected);
  stand.UpdateInventory();
  EXPECT_EQ(stand.updateInventoryText->text(), "300");
  EXPECT_EQ(stand.slider->value(), 2);
  EXPECT_FALSE(stand.bonusPopup->activeSelf());

  // The third upgrade fills the bar of entry 1 (3 upgrades): entry 1's x2 applies and entry 2's
  // 7 crystals are paid; one star lights.
  stand.UpdateInventory();
  EXPECT_EQ(stand.bonusStep(), 2);
  EXPECT_EQ(Crystals(), BigAmount(7));
  EXPECT_TRUE(stand.bonusPopup->activeSelf());
  EXPECT_EQ(stand.bonusText->text(), "x2");
  EXPECT_EQ(stand.slider->value(), 0);
  EXPECT_EQ(world().store().GetInt("InventoryPanel1_STAR"), 1);
  EXPECT_TRUE(stand.bonusStar[0]->gameObject().activeSelf());
  EXPECT_FALSE(stand.bonusStar[1]->gameObject().activeSelf());
  EXPECT_TRUE(log().Contains("Exiting BonusActive"));
  // Level 4: trunc(4 x 1.5) = 6 -> 60, doubled by entry 1.
  EXPECT_EQ(stand.levelText->text(), "Level 4");
  EXPECT_EQ(stand.priceInventoryText->text(), "120");
  EXPECT_EQ(stand.updateInventoryText->text(), "500");
}

TEST_F(StandTest, TheLastBonusStepPaysItsCrystalsAndLeavesTheStandAtItsMaximum) {
  world().store().SetInt("INVENTORY_1_COUNTER", 20);
  world().store().SetInt("FishingAreaI_1", 1);
  world().store().SetInt("InventoryPanel1_N", 3);
  world().store().SetFloat("InventoryPanel1_SLIDER_VALUE", 4);  // entry 3 takes 5
  OpenScene();
  game::InventoryController& stand = Stand(1);
  SetCoins(BigAmount::Parse("1000000000000"));
  // The display takes the new balance in first: the coin tasks count that rise (and pay their
  // rewards) before the crystals are counted here.
  game::GlobalEventManager::SendCoinsUpdated();
  SetCrystals(0);
  stand.UpdateInventory();
  EXPECT_EQ(stand.bonusStep(), 4);
  EXPECT_EQ(Crystals(), BigAmount(11)) << "the last entry's crystals are paid";
  // Entry 4 of 5 is the last but one: the stand is at its maximum for good, and the last
  // entry's multiplier never applies (x1 x2 x3 x2 = x12).
  EXPECT_TRUE(stand.statusMax->activeSelf());
  EXPECT_FALSE(stand.statusCoinN->activeSelf());
  EXPECT_FALSE(stand.updatePurchase->IsInteractable());
  EXPECT_FALSE(stand.autoClickButton->isButtonActive());
  EXPECT_EQ(stand.currentResultUpdate(), BigAmount(31 * 10 * 12));  // trunc(21 x 1.5) = 31
  game::MetagameEventManager::SendUpdatePurchaseInventory();
  EXPECT_FALSE(stand.updatePurchase->IsInteractable());
}

TEST_F(StandTest, UpgradeButtonFollowsTheBalanceAtEachRefresh) {
  OpenScene();
  Buy(1);
  game::InventoryController& stand = Stand(1);
  SetCoins(99);
  game::MetagameEventManager::SendUpdatePurchaseInventory();
  EXPECT_FALSE(stand.updatePurchase->IsInteractable());
  EXPECT_EQ(stand.updateInventoryText->color(), eng::Color::Red());
  EXPECT_FALSE(stand.autoClickButton->isButtonActive());
  SetCoins(100);
  game::MetagameEventManager::SendUpdatePurchaseInventory();
  EXPECT_TRUE(stand.updatePurchase->IsInteractable());
  EXPECT_EQ(stand.updateInventoryText->color(), eng::Color::White());
  EXPECT_TRUE(stand.autoClickButton->isButtonActive());
  // The marker beside the product follows the balance while the detail popup is closed.
  game::MetagameEventManager::SendUpdateButtonInventory();
  EXPECT_TRUE(stand.updateButton->activeSelf());
}

TEST_F(StandTest, StarsWrapIntoTheNextColourAndSurviveARestart) {
  world().store().SetInt("INVENTORY_1_COUNTER", 10);
  world().store().SetInt("FishingAreaI_1", 1);
  world().store().SetInt("InventoryPanel1_STAR", 5);
  world().store().SetInt("InventoryPanel1_STAR_COLOR", 4);
  world().store().SetFloat("InventoryPanel1_SLIDER_VALUE", 2);
  OpenScene();
  game::InventoryController& stand = Stand(1);
  EXPECT_EQ(stand.levelText->text(), "Level 10");
  EXPECT_TRUE(stand.bonusStar[4]->gameObject().activeSelf());
  SetCoins(BigAmount::Parse("1000000000"));
  stand.UpdateInventory();  // the sixth star of the row: one star in the next colour
  EXPECT_EQ(stand.counterStar(), 1);
  EXPECT_EQ(stand.counterColorStar(), 0) << "after the last colour the colours start again";
  EXPECT_EQ(world().store().GetInt("InventoryPanel1_STAR_COLOR"), 0);
  EXPECT_TRUE(stand.bonusStar[0]->gameObject().activeSelf());
  EXPECT_FALSE(stand.bonusStar[1]->gameObject().activeSelf());
  EXPECT_EQ(stand.bonusStar[0]->color(), stand.colorStar[0]);
}

TEST_F(StandTest, CorruptBonusIndexWarnsKeepsTheIncomeAndMarksTheMaximum) {
  world().store().SetInt("INVENTORY_1_COUNTER", 4);
  world().store().SetInt("FishingAreaI_1", 1);
  world().store().SetInt("InventoryPanel1_N", 9);
  OpenScene();
  EXPECT_TRUE(log().Contains("Invalid value of 'n' or bonusInventories array is empty."));
  EXPECT_TRUE(Stand(1).statusMax->activeSelf());
}

TEST(PondPrm, MeanOverTheSixStandsSkippingUnreadableValues) {
  eng::World world;
  eng::LogCapture log(world.log());
  game::PondPRMCalculator::CountingPondPRM();
  EXPECT_EQ(world.store().GetString("INVENTORY_SUM_RPM"), "0");
  world.store().SetString("INVENTORY_1_RPM", "100");
  world.store().SetString("INVENTORY_2_RPM", "200");
  game::PondPRMCalculator::CountingPondPRM();
  EXPECT_EQ(world.store().GetString("INVENTORY_SUM_RPM"), "50");  // four absent keys count as 0
  world.store().SetString("INVENTORY_3_RPM", "12x");
  game::PondPRMCalculator::CountingPondPRM();
  EXPECT_TRUE(log.Contains("Invalid value for key INVENTORY_3_RPM: 12x"));
  EXPECT_EQ(world.store().GetString("INVENTORY_SUM_RPM"), "60");  // 300 over five
}

TEST_F(StandTest, PanelsAreOrderedByTagAsText) {
  OpenScene();
  eng::GameObject& root = *Panel(1).parent();
  for (int id = 1; id <= 6; ++id) EXPECT_EQ(Panel(id).siblingIndex(), id - 1) << "pond " << id;
  Panel(3).setTag("Inventory_10");
  root.GetComponent<game::InventorySorter>()->SortInventories();
  EXPECT_EQ(world().FindWithTag("Inventory_10")->siblingIndex(), 1)
      << "\"_10\" sorts before \"_2\"";
  EXPECT_TRUE(log().Contains("Сортировка завершена!"));
}

}  // namespace
