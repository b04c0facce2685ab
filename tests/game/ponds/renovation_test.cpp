// The renovation list and the fish list: labels by level, affordability, the purchase and what
// it changes, the notification dots, and stored levels outside the tables.

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/fish_renovation_controller.hpp"
#include "game/ponds/fish_renovation_manager.hpp"
#include "game/ponds/fishing_areal_controller.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/pond_renovation_controller.hpp"
#include "game/ponds/pond_renovation_manager.hpp"
#include "game/ponds/timer_action.hpp"
#include "game/presentation/floating_text.hpp"
#include "game/tasks/task_renovation_manager.hpp"
#include "tests/game/ponds/pond_scene_fixture.hpp"

namespace {

using eng::BigAmount;
using ponds_test::PondSceneTest;

// Tests here start from a save in which pond 1 is already bought, so its renovation and fish
// entries are shown while those of pond 2 stay behind placeholders.
class RenovationTest : public PondSceneTest {
 protected:
  // The level is stored under two keys, one for the pond and one for its stand, and a purchase
  // writes both, so they are set alike here. OpenScene comes last because the scene reads the keys
  // as it loads; a test's own extra keys must be set before this call too.
  void OpenWithPondOneAt(int level) {
    world().store().SetInt("FishingAreaI_1", 1);
    world().store().SetInt("INVENTORY_1_COUNTER", 1);
    world().store().SetInt("FishingAreaI_1_LEVEL", level);
    world().store().SetInt("InventoryPanel1_LEVEL", level);
    OpenScene();
  }
  // Call only after the scene is open, as the result of the lookup is dereferenced at once.
  game::PondRenovationManager& Manager() {
    return *world().FindObjectOfType<game::PondRenovationManager>(true);
  }
  game::FishRenovationManager& FishManager() {
    return *world().FindObjectOfType<game::FishRenovationManager>(true);
  }
};

// One row of expected labels for a stored pond level. `cycle` is compared only when `timerShown`
// is set; otherwise `textNot` must show in the timer's place.
struct LevelCase {
  int level;
  const char* tier;
  const char* action;  // the label that shows
  bool timerShown;
  const char* cycle;
  const char* current;
  const char* next;
};

TEST_F(RenovationTest, EntryLabelsFollowTheStoredLevel) {
  // The next factor of each row is the current factor of the row after it: level 1 promises x2 and
  // level 2 shows x2. The cycles 4, 2.5 and 1 belong to levels 1 to 3 of the test tables, and
  // level 3 keeps the tier label of level 2.
  const LevelCase cases[] = {
      {0, "Tier 1", "AUTOMATE", false, "", "x1", "x1"},
      {1, "Tier 2", "RENOVATE", true, "4s", "x1", "x2"},  // 2.5 shows as 2
      {2, "Tier 3", "RENOVATE", true, "2.5s", "x2", "x4"},
      {3, "Tier 3", "MAX", true, "1s", "x4", "x6"},
  };
  OpenWithPondOneAt(0);
  // The balance is far above the prices, so a disabled button can only mean the top level.
  SetCoins(1000000);
  SetCrystals(1000);
  for (const LevelCase& c : cases) {
    // Only the stored level changes; the manager call makes the entry read it again, so all four
    // rows run in one open scene.
    world().store().SetInt("FishingAreaI_1_LEVEL", c.level);
    Manager().ActivePondRenovation();
    game::PondRenovationController& entry = RenovationEntry(1);
    EXPECT_EQ(entry.levelPandText->text(), c.tier) << c.level;
    EXPECT_EQ(entry.namePandText->text(), "Octopus pond");
    EXPECT_EQ(entry.pandTimer->activeSelf(), c.timerShown) << c.level;
    EXPECT_EQ(entry.textNot->activeSelf(), !c.timerShown) << c.level;
    if (c.timerShown) {
      EXPECT_EQ(entry.pandTimerText->text(), c.cycle) << c.level;
    }
    EXPECT_EQ(entry.xCurrentText->text(), c.current) << c.level;
    EXPECT_EQ(entry.xNextText->text(), c.next) << c.level;
    // At the top level the label moves to the text of the disabled look, so the row's action is
    // looked for in a different object.
    const bool max = c.level == 3;
    const eng::Text& shown = max ? *entry.pundPurchaseTextGs : *entry.pundPurchaseText;
    EXPECT_TRUE(shown.gameObject().activeSelf()) << c.level;
    EXPECT_EQ(shown.text(), c.action) << c.level;
    EXPECT_EQ(entry.pundPurchaseButton->IsInteractable(), !max) << c.level;
  }
}

TEST_F(RenovationTest, ABuyableStepNeedsABoughtPondAndBothPrices) {
  OpenWithPondOneAt(0);
  game::PondRenovationController& entry = RenovationEntry(1);
  // The step costs 50 coins and 2 crystals. The coins match exactly, so the missing crystal alone
  // blocks the purchase.
  SetCoins(50);
  SetCrystals(1);  // one crystal short of 2
  game::MetagameEventManager::SendActiveArea();
  EXPECT_FALSE(entry.pundPurchaseButton->IsInteractable());
  EXPECT_TRUE(entry.pandCoinTextGs->gameObject().activeSelf()) << "the disabled look";
  EXPECT_FALSE(entry.pandCoinText->gameObject().activeSelf());
  EXPECT_EQ(entry.spriteButton->sprite, "button_grey");
  EXPECT_FALSE(Manager().notifyPoint->activeSelf());
  // Both balances now equal their prices exactly, which must count as enough. The event after it
  // makes the entry and the notification dot compare again.
  SetCrystals(2);
  game::MetagameEventManager::SendActiveArea();
  EXPECT_TRUE(entry.pundPurchaseButton->IsInteractable());
  EXPECT_TRUE(entry.pandCoinText->gameObject().activeSelf());
  EXPECT_EQ(entry.pandCoinText->text(), "50");
  EXPECT_EQ(entry.pandCrystalsText->text(), "2");
  EXPECT_EQ(entry.spriteButton->sprite, "button_green");
  EXPECT_TRUE(Manager().notifyPoint->activeSelf());
  EXPECT_TRUE(Manager().tutorialRenov1->activeSelf()) << "pond 1 can be automated";

  // Pond 2 is not bought: its entry stays hidden behind its placeholder whatever the balance.
  SetCoins(1000000);
  SetCrystals(1000);
  game::MetagameEventManager::SendActiveArea();
  EXPECT_FALSE(RenovationEntry(2).gameObject().activeSelf());
  // The placeholder lists start at 0 while pond ids start at 1, so index 1 is pond 2.
  EXPECT_TRUE(Manager().bgFonPond[1]->activeSelf());
  EXPECT_FALSE(Manager().bgFonPond[0]->activeSelf());
  EXPECT_EQ(Manager().buttonStatesPond().size(), 1u);
}

TEST_F(RenovationTest, BuyingTheFirstStepAutomatesThePond) {
  OpenWithPondOneAt(0);
  SetCoins(50);
  SetCrystals(2);
  game::MetagameEventManager::SendActiveArea();
  // Recording begins after the refresh above, so the list holds only what the purchase itself
  // sends.
  RecordEvents();
  RenovationEntry(1).UpdatePandLevel();
  // The order matters to listeners: both balances are paid first, then the renovation is
  // announced, and the refresh comes last, when the new level is already in place.
  const std::vector<std::string> expected = {"CoinsUpdated", "CrystalsUpdated",
                                             "IdPondRenovation(1,1,1)", "UpdatePondRenovation",
                                             "ActiveArea"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(Coins(), BigAmount(0));
  EXPECT_EQ(Crystals(), BigAmount(0));
  EXPECT_EQ(world().store().GetInt("FishingAreaI_1_LEVEL"), 1);
  // The stand's key must follow the pond's, or the two would disagree about the level after the
  // next load.
  EXPECT_EQ(world().store().GetInt("InventoryPanel1_LEVEL"), 1);
  EXPECT_FALSE(Manager().notifyPoint->activeSelf()) << "the last affordable step is bought";
  EXPECT_EQ(RenovationEntry(1).pundPurchaseText->text(), "RENOVATE");

  // The pond swaps its fisherman 0.8 s later; the stand restarts after 1 s, automated.
  game::FishingArealController& pond = Pond(1);
  // The waits add up from the purchase: 0.7 s is before the swap, 0.9 s after it, and 1.1 s after
  // the stand's restart. The figures are indexed by pond level.
  Seconds(0.7);
  EXPECT_TRUE(pond.fisherMan[0]->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(pond.fisherMan[1]->activeSelf());
  EXPECT_FALSE(pond.fisherMan[0]->activeSelf());
  Seconds(0.2);
  EXPECT_EQ(Timer(1).levelTimer(), 1);
  // This reaches 5.2 s. The stand restarted at 1 s with the 4 s cycle of level 1, so one cycle has
  // ended at about 5 s and the next would end at about 9 s. Exactly one income of 10 is paid.
  Seconds(4.1);
  EXPECT_EQ(Coins(), BigAmount(10)) << "paid without a tap";
}

// The pond reports its new level to the lake renovation tasks of the scene, which count it.
TEST_F(RenovationTest, ARenovationCountsTowardTheLakeTask) {
  OpenWithPondOneAt(0);
  game::TaskRenovationManager* tasks = game::TaskRenovationManager::Instance();
  ASSERT_NE(tasks, nullptr);
  // The task panel shows, as it does when the player opens it.
  for (eng::GameObject* o = &tasks->gameObject(); o; o = o->parent()) o->SetActive(true);
  // The panel was only just activated, so a frame runs before the current task is read.
  Frames(1);
  ASSERT_NE(tasks->CurrentTask(), nullptr);
  // The task has to be about pond 1; a renovation of that pond would otherwise prove nothing about
  // its progress.
  ASSERT_EQ(tasks->CurrentTask()->pondId, 1);
  EXPECT_EQ(tasks->CurrentTask()->CurrentProgress(), BigAmount(0));
  SetCoins(50);
  SetCrystals(2);
  game::MetagameEventManager::SendActiveArea();
  RenovationEntry(1).UpdatePandLevel();
  EXPECT_EQ(tasks->CurrentTask()->CurrentProgress(), BigAmount(1));
}

TEST_F(RenovationTest, FloatingTextSaysAutomateFirstAndTheFactorAfterwards) {
  OpenWithPondOneAt(0);
  game::FloatingText& text = *Pond(1).floatingText;
  EXPECT_EQ(text.idText, 1);
  // The canvas may hold other children, so the texts are counted against this starting number.
  const std::size_t before = text.canvas->childCount();
  game::MetagameEventManager::SendIdPondRenovation(1, 1, 1);
  ASSERT_EQ(text.canvas->childCount(), before + 1);
  EXPECT_EQ(TextOf(text.canvas->child(before)), "Automate");
  Frames(2);
  game::MetagameEventManager::SendIdPondRenovation(1, 2, 2);
  EXPECT_EQ(TextOf(text.canvas->child(text.canvas->childCount() - 1)), "X2");
  const std::size_t now = text.canvas->childCount();
  // There are six ponds, so id 7 belongs to none and no text may appear.
  game::MetagameEventManager::SendIdPondRenovation(7, 1, 1);
  EXPECT_EQ(text.canvas->childCount(), now) << "each pond shows only its own renovation";
  Seconds(2);
  EXPECT_EQ(text.canvas->childCount(), before) << "the texts remove themselves";
}

TEST_F(RenovationTest, StoredLevelsOutsideTheTablesShowTheFallbacks) {
  // The tables end at level 3. Price, cycle and factor lookups for level 9 fall back to zero,
  // while the action still reads MAX and the button stays disabled.
  OpenWithPondOneAt(9);
  game::PondRenovationController& entry = RenovationEntry(1);
  EXPECT_EQ(entry.pandCoinTextGs->text(), "0");
  EXPECT_EQ(entry.pandCrystalsTextGs->text(), "0");
  EXPECT_EQ(entry.pandTimerText->text(), "0s");
  EXPECT_EQ(entry.xCurrentText->text(), "x0");
  EXPECT_EQ(entry.pundPurchaseTextGs->text(), "MAX");
  EXPECT_FALSE(entry.pundPurchaseButton->IsInteractable());
  for (const eng::Ref<eng::GameObject>& man : Pond(1).fisherMan)
    EXPECT_FALSE(man->activeSelf()) << "no figure for a level past the figures";
  // The stand takes the nearest level of its tables and says so.
  EXPECT_FLOAT_EQ(Stand(1).inventoryDelayTimer(), 1);
  EXPECT_TRUE(log().ContainsSubstring("outside the content tables"));
  // A level below zero also gives zeros, but it is not the top, so the price is read from the
  // normal text and not from the disabled one.
  world().store().SetInt("FishingAreaI_1_LEVEL", -2);
  Manager().ActivePondRenovation();
  EXPECT_EQ(entry.pandCoinText->text(), "0");
  EXPECT_EQ(entry.xNextText->text(), "x0");
}

TEST_F(RenovationTest, FishLevelsCostCrystalsAndLeaveTheStandAlone) {
  OpenWithPondOneAt(1);
  game::FishRenovationController& fish = FishEntry(1);
  EXPECT_EQ(fish.levelFishText->text(), "lv.1");
  EXPECT_FLOAT_EQ(fish.sliderFishList->value(), 1);
  EXPECT_FLOAT_EQ(fish.sliderFishList->maxValue(), 10);
  EXPECT_EQ(fish.namePondText->text(), "Pond 1");
  EXPECT_EQ(fish.nameFishText->text(), "Octopus");
  EXPECT_EQ(fish.priceFishTextPopup->text(), "3");
  EXPECT_EQ(fish.profitFishTextPopup->text(), "x1");
  // One crystal short of the price of 3; the same entry is checked again below with exactly 3.
  SetCrystals(2);
  game::MetagameEventManager::SendActiveArea();
  EXPECT_FALSE(fish.renovationrFishButton->IsInteractable());
  EXPECT_EQ(fish.textFishButton->text(), "3") << "the list shows the price, red";
  EXPECT_EQ(fish.textFishButton->color(), eng::Color::Red());
  EXPECT_FALSE(FishManager().notifyPoint->activeSelf());
  SetCrystals(3);
  game::MetagameEventManager::SendActiveArea();
  EXPECT_TRUE(fish.renovationrFishButton->IsInteractable());
  EXPECT_EQ(fish.textFishButton->color(), eng::Color::White());
  EXPECT_TRUE(FishManager().notifyPoint->activeSelf());

  // Both income figures are taken before the purchase, so the last two checks can show that a fish
  // level leaves them unchanged.
  const std::string rpm = world().store().GetString("INVENTORY_1_RPM");
  const BigAmount perCycle = Stand(1).currentResultUpdate();
  RecordEvents();
  fish.RenovationFish();
  // No coin event and no pond renovation event may appear: a fish level is paid in crystals alone
  // and is announced separately with the pond id and the new level.
  const std::vector<std::string> expected = {"CrystalsUpdated", "IdFishRenovation(1,2)",
                                             "UpdateFishRenovation"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(Crystals(), BigAmount(0));
  EXPECT_EQ(world().store().GetInt("FishRenovation_1"), 2);
  EXPECT_EQ(fish.levelFishText->text(), "lv.2");
  EXPECT_EQ(fish.textFishButton->text(), fish.priceFishTextPopup->text()) << "the next price";
  // The second price is not fixed here. It only has to match the popup and differ from the first
  // price.
  EXPECT_NE(fish.textFishButton->text(), "3");
  EXPECT_EQ(fish.profitFishTextPopup->text(), "x1.1");
  EXPECT_EQ(Stand(1).currentResultUpdate(), perCycle);
  EXPECT_EQ(world().store().GetString("INVENTORY_1_RPM"), rpm);
}

TEST_F(RenovationTest, FishAtTheTopReadsMaxAndNotBoughtPondsShowPlaceholders) {
  // Level 10 is the top of the fish slider and 15 lies beyond it. Both read MAX in the list, but
  // only the level past the table gives a popup price of 0 and a profit of x0.
  world().store().SetInt("FishRenovation_1", 10);
  world().store().SetInt("FishRenovation_2", 15);  // past the table
  OpenWithPondOneAt(1);
  // With crystals to spare, the disabled button must come from the level and not from the balance.
  SetCrystals(1000);
  game::MetagameEventManager::SendActiveArea();
  EXPECT_EQ(FishEntry(1).textFishButton->text(), "MAX");
  EXPECT_FALSE(FishEntry(1).priceFishIcon->activeSelf()) << "no crystal beside MAX";
  EXPECT_FALSE(FishEntry(1).renovationrFishButton->IsInteractable());
  EXPECT_EQ(FishEntry(2).textFishButton->text(), "MAX");
  EXPECT_EQ(FishEntry(2).priceFishTextPopup->text(), "0");
  EXPECT_EQ(FishEntry(2).profitFishTextPopup->text(), "x0");
  // Pond 2 is not bought, so its entry is hidden although its labels were still filled in, and the
  // placeholder at index 1 stands in its place.
  EXPECT_FALSE(FishEntry(2).gameObject().activeSelf());
  EXPECT_TRUE(FishManager().bgFonFish[1]->activeSelf());
  EXPECT_FALSE(FishManager().bgFonFish[0]->activeSelf());
}

}  // namespace
