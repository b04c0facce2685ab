/*
 * Drives a bank display through stored balances and update events, and checks the label text, the
 * reported gains and the saved opening-bar progress. A test writes a balance, sends an update, and
 * the bank compares it with the amount it last showed: a rise is reported as a collection, a drop
 * only changes the label. The fixture's listeners turn those reports into a journal of strings, so
 * amount and order are checked together. The update events carry no amount, so the balance has to
 * be stored before the event is sent. The last test covers a separate running number that uses no
 * bank.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/data/json.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/another_script.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/bank_ui.hpp"
#include "game/economy/dynamic_number_display.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/restaurant_open_slider.hpp"
#include "tests/support/field_reader.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using testing_support::FieldValue;

using eng::BigAmount;
using game::BankData;
using testing_support::WorldTest;

// The restaurant's opening bar with a price of 1000.
game::RestaurantOpenSlider& MakeOpeningBar(eng::World& world) {
  game::RestaurantContentRules rules;
  rules.maxLevelRestaurant = 1;
  // Stays open until the function returns, so the bar's data and child references are all set
  // while the scope is still alive.
  eng::World::BuildScope scope(world);
  eng::GameObject& o = world.CreateObject("Bar");
  auto& bar = o.AddComponent<game::RestaurantOpenSlider>();
  bar.restaurantInfo =
      game::ReadRestaurantInfo(eng::ParseJson(R"({"_priceOpenRestaurant": 1000, "_startProfit": 1,
                         "_levelXRestaurant": [1], "_delayTimerRestaurant": [60, 60]})"),
                               "test", rules);
  bar.openRestaurantSlider = &o.CreateChild("Slider").AddComponent<eng::Slider>();
  bar.openRestaurantText = &o.CreateChild("Text").AddComponent<eng::Text>();
  bar.openButtonRestaurant = &o.CreateChild("Button");
  bar.textTitleRest = &o.CreateChild("Title");
  return bar;
}

// Balances start at 13 coins and 0 crystals. A test that needs another starting balance sets it
// before MakeBank, because the bank takes its first base when it starts.
class BankUITest : public WorldTest {
 protected:
  void SetUp() override {
    BankData::SetCoins(13);
    BankData::SetCrystals(0);
  }
  // A bank display with its two labels; it starts at the next frame.
  game::BankUI& MakeBank() {
    eng::GameObject& o = world().CreateObject("Bank");
    auto& bank = o.AddComponent<game::BankUI>();
    bank.coinsText = &o.CreateChild("Coins").AddComponent<eng::Text>();
    bank.crystalsText = &o.CreateChild("Crystals").AddComponent<eng::Text>();
    auto& script = o.AddComponent<game::AnotherScript>();
    script_ = &script;
    // The entry is built while the report is running, so its bar figure shows whether the bar had
    // counted the gain by then. Without a living bar the suffix is left out.
    game::GlobalEventManager::OnCoinCollectionTask().AddListener(o, [this](const BigAmount& v) {
      std::string entry = "coins collected " + v.ToString();
      // What the opening bar holds when the collection is reported.
      if (auto* bar = game::RestaurantOpenSlider::Instance())
        entry += ", bar at " + bar->progress().ToString();
      journal.push_back(entry);
    });
    game::GlobalEventManager::OnCrystalsCollectionTask().AddListener(
        o, [this](const BigAmount& v) { journal.push_back("crystals collected " + v.ToString()); });
    // The listeners are already attached when this frame starts the bank, so a report sent during
    // the start would land in the journal.
    Frames(1);
    return bank;
  }
  // Needs MakeBank first, since script_ is null until then.
  void Earn(long long coins) { script_->AddCoins(coins); }
  void Spend(long long coins) {
    // Stored before the event goes out, because the bank reads the balance while handling it.
    BankData::SetCoins(BankData::GetCoins() - coins);
    game::GlobalEventManager::SendCoinsUpdated();
  }
  std::vector<std::string> journal;
  game::AnotherScript* script_ = nullptr;
};

TEST_F(BankUITest, EveryRiseIsShownPassedToTheOpeningBarFirstAndReported) {
  MakeOpeningBar(world());
  game::BankUI& bank = MakeBank();
  EXPECT_EQ(bank.coinsText->text(), "13");
  EXPECT_TRUE(journal.empty()) << "starting sends nothing";
  Earn(50);
  EXPECT_EQ(world().store().GetString("COIN"), "63");
  EXPECT_EQ(bank.coinsText->text(), "63");
  EXPECT_EQ(journal, (std::vector<std::string>{"coins collected 50, bar at 50"}));
  EXPECT_EQ(world().store().GetString("OpenRestaurantProgress"), "50");
}

// The bar hears the gains itself: a duplicate bar that removed itself counts nothing, and a
// bar made after the first one went counts from then on.
TEST_F(BankUITest, OnlyTheLivingOpeningBarCountsAGainAndOnlyOnce) {
  game::RestaurantOpenSlider& first = MakeOpeningBar(world());
  // If both bars counted, the gain of 50 would be saved as 100.
  MakeOpeningBar(world());
  MakeBank();
  Earn(50);
  EXPECT_EQ(world().store().GetString("OpenRestaurantProgress"), "50");
  EXPECT_EQ(journal, (std::vector<std::string>{"coins collected 50, bar at 50"}));

  world().Destroy(first.gameObject());
  // Lets the destruction take effect before the next gain, which then has to leave the saved 50
  // alone.
  Frames(1);
  journal.clear();
  Earn(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"coins collected 5"}));
  EXPECT_EQ(world().store().GetString("OpenRestaurantProgress"), "50");

  // The new bar takes up the saved 50 and adds 7, giving 57. No frame runs in between, so it has
  // to be listening as soon as it is built.
  MakeOpeningBar(world());
  journal.clear();
  Earn(7);
  EXPECT_EQ(journal, (std::vector<std::string>{"coins collected 7, bar at 57"}));
}

TEST_F(BankUITest, APurchaseLowersTheBaseOfTheNextRise) {
  game::BankUI& bank = MakeBank();  // no opening bar in this scene: nothing fails
  Earn(50);
  journal.clear();
  Spend(60);
  EXPECT_EQ(bank.coinsText->text(), "3");
  EXPECT_TRUE(journal.empty());
  // The balance goes 13, 63, 3, 8. Measured from the old high of 63 this would be no rise at all;
  // measured from the shown 3 it is 5.
  Earn(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"coins collected 5"}));
  Spend(8);
  EXPECT_EQ(world().store().GetString("COIN"), "0")
      << "a price equal to the balance leaves exactly 0";
}

// A reward paid inside the report of a rise (a task claimed at once) is a rise of its own,
// measured from the balance that was just shown, never the 45 again.
TEST_F(BankUITest, ARisePaidInsideAReportIsCountedOnce) {
  BankData::SetCoins(0);
  game::BankUI& bank = MakeBank();
  bool paid = false;
  const auto payAtOnce = [&](const BigAmount&) {
    if (paid) return;
    // Set before paying, because the crystal update below reports a rise and calls this same
    // listener again; a later flag would let it pay without end.
    paid = true;
    BankData::SetCrystals(BankData::GetCrystals() + 10);
    game::GlobalEventManager::SendCrystalsUpdated();
    BankData::SetCoins(BankData::GetCoins() + 10);
    game::GlobalEventManager::SendCoinsUpdated();
  };
  game::GlobalEventManager::OnCrystalsCollectionTask().AddListener(bank.gameObject(), payAtOnce);
  BankData::SetCrystals(45);
  game::GlobalEventManager::SendCrystalsUpdated();
  EXPECT_EQ(bank.crystalsText->text(), "55");
  // Crystals go from 0 to 45, then to 55 inside the report, and coins from 0 to 10. A base moved
  // only after reporting would give 55 for the inner rise.
  EXPECT_EQ(journal, (std::vector<std::string>{"crystals collected 45", "crystals collected 10",
                                               "coins collected 10"}));
  // Allows one more payment, this time from a coin report. The crystal listener is still attached
  // but finds the flag set again, so coins go 10, 55, 65.
  paid = false;
  game::GlobalEventManager::OnCoinCollectionTask().AddListener(bank.gameObject(), payAtOnce);
  journal.clear();
  Earn(45);
  EXPECT_EQ(journal, (std::vector<std::string>{"coins collected 45", "crystals collected 10",
                                               "coins collected 10"}));
  EXPECT_EQ(bank.coinsText->text(), "65");
}

TEST_F(BankUITest, AddValueReportsOneRiseOfEachCurrency) {
  BankData::SetCoins(0);
  game::BankUI& bank = MakeBank();
  script_->AddValue();
  EXPECT_EQ(bank.coinsText->text(), "100");
  EXPECT_EQ(bank.crystalsText->text(), "5");
  EXPECT_EQ(journal, (std::vector<std::string>{"coins collected 100", "crystals collected 5"}));
}

TEST_F(BankUITest, HugeAndNegativeBalances) {
  BankData::SetCoins(BigAmount::Parse("1000000000000000000000000000000"));
  game::BankUI& bank = MakeBank();
  EXPECT_EQ(bank.coinsText->text(), "1.0af");
  Earn(1);
  // The sum must be exact: a double would lose the added 1 at this size.
  EXPECT_EQ(world().store().GetString("COIN"), "1000000000000000000000000000001");
  BankData::SetCoins(-40);
  game::GlobalEventManager::SendCoinsUpdated();
  EXPECT_EQ(bank.coinsText->text(), "0") << "a negative balance shows as 0";
  EXPECT_EQ(world().store().GetString("COIN"), "-40") << "and is not changed";
  journal.clear();
  Earn(50);  // -40 + 50 = 10: the rise counts from the shown 0
  EXPECT_EQ(journal, (std::vector<std::string>{"coins collected 10"}));
}

TEST_F(BankUITest, AMalformedBalanceEndsOnlyTheUpdateThatReadIt) {
  game::BankUI& bank = MakeBank();
  world().store().SetString("COIN", "oops");
  // The error passes through the send to the caller, and the bank must still answer the next
  // update once the balance is readable.
  EXPECT_THROW(game::GlobalEventManager::SendCoinsUpdated(), std::runtime_error);
  EXPECT_EQ(bank.coinsText->text(), "13") << "nothing after the read happened";
  world().store().SetString("COIN", "20");
  game::GlobalEventManager::SendCoinsUpdated();
  EXPECT_EQ(bank.coinsText->text(), "20");
}

TEST_F(BankUITest, DynamicNumberDisplayRunsUpAMillionASecondAndStopsAtTheTop) {
  eng::GameObject& o = world().CreateObject("Display");
  auto& display = o.AddComponent<game::DynamicNumberDisplay>();
  display.coinText = &o.AddComponent<eng::Text>();
  // One frame of half a second at a million a second gives 500000.
  Frames(1, 0.5f);
  EXPECT_EQ(FieldValue(display, "score"), "500000");
  EXPECT_EQ(display.coinText->text(), "500K");
  // 2147 more seconds would pass the largest 32-bit value.
  Frames(2147, 1.0f);
  // Unclamped, the sum would be 500000 + 2147 x 1000000 = 2147500000, which is 16353 above the
  // 32-bit maximum.
  EXPECT_EQ(FieldValue(display, "score"), "2147483647");
  EXPECT_EQ(display.coinText->text(), "2.15B");
}

}  // namespace
