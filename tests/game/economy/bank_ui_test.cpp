#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/another_script.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/bank_ui.hpp"
#include "game/economy/dynamic_number_display.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/restaurant_opening.hpp"
#include "tests/support/field_reader.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using testing_support::FieldValue;

using eng::BigAmount;
using game::BankData;
using testing_support::WorldTest;

// Stands in for the restaurant's opening bar: it records what it is given, in the shared journal.
class FakeOpeningBar : public eng::Component, public game::RestaurantOpeningProgress {
  LK_COMPONENT(FakeOpeningBar)
 public:
  explicit FakeOpeningBar(std::vector<std::string>& journal) : journal_(journal) {}
  void OpenRestaurantProgress(const BigAmount& rise) override {
    journal_.push_back("bar " + rise.ToString());
  }

 protected:
  void Awake() override { game::RegisterRestaurantOpening(*this, *this); }

 private:
  std::vector<std::string>& journal_;
};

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
    game::GlobalEventManager::OnCoinCollectionTask().AddListener(
        o, [this](const BigAmount& v) { journal.push_back("coins collected " + v.ToString()); });
    game::GlobalEventManager::OnCrystalsCollectionTask().AddListener(
        o, [this](const BigAmount& v) { journal.push_back("crystals collected " + v.ToString()); });
    Frames(1);
    return bank;
  }
  void Earn(long long coins) { script_->AddCoins(coins); }
  void Spend(long long coins) {
    BankData::SetCoins(BankData::GetCoins() - coins);
    game::GlobalEventManager::SendCoinsUpdated();
  }
  std::vector<std::string> journal;
  game::AnotherScript* script_ = nullptr;
};

TEST_F(BankUITest, EveryRiseIsShownPassedToTheOpeningBarFirstAndReported) {
  world().CreateObject("Bar").AddComponent<FakeOpeningBar>(journal);
  game::BankUI& bank = MakeBank();
  EXPECT_EQ(bank.coinsText->text(), "13");
  EXPECT_TRUE(journal.empty()) << "starting sends nothing";
  Earn(50);
  EXPECT_EQ(world().store().GetString("COIN"), "63");
  EXPECT_EQ(bank.coinsText->text(), "63");
  EXPECT_EQ(journal, (std::vector<std::string>{"bar 50", "coins collected 50"}));
}

TEST_F(BankUITest, APurchaseLowersTheBaseOfTheNextRise) {
  game::BankUI& bank = MakeBank();  // no opening bar in this scene: nothing fails
  Earn(50);
  journal.clear();
  Spend(60);
  EXPECT_EQ(bank.coinsText->text(), "3");
  EXPECT_TRUE(journal.empty());
  Earn(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"coins collected 5"}));
  Spend(8);
  EXPECT_EQ(world().store().GetString("COIN"), "0")
      << "a price equal to the balance leaves exactly 0";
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
  Frames(1, 0.5f);
  EXPECT_EQ(FieldValue(display, "score"), "500000");
  EXPECT_EQ(display.coinText->text(), "500K");
  // 2147 more seconds would pass the largest 32-bit value.
  Frames(2147, 1.0f);
  EXPECT_EQ(FieldValue(display, "score"), "2147483647");
  EXPECT_EQ(display.coinText->text(), "2.15B");
}

}  // namespace
