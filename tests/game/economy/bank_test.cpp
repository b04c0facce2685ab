/*
 * Pins down how the economy keeps its values in the world's store: first-run defaults, balances of
 * any size held as text, timestamps, and the errors raised for text that cannot be read. It also
 * checks the event hubs that announce changes. BankData, UtilsTimer and the hubs are called
 * statically and act on the current world, which is why the tests compare their results with
 * world().store().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "game/economy/another_script.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/game_prefs.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/stored_amount.hpp"
#include "game/economy/utils_timer.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::BigAmount;
using game::BankData;
using testing_support::WorldTest;

class EconomyTest : public WorldTest {};

TEST_F(EconomyTest, FirstRunWritesExactlyTheSevenDefaults) {
  // Adding the component is enough to write the defaults, as the store is read before a frame
  // runs.
  world().CreateObject("Prefs").AddComponent<game::GamePrefs>();
  const auto all = world().store().All();
  std::vector<std::string> keys;
  for (const auto& [k, v] : all) keys.push_back(k + "=" + eng::StoredValueText(v));
  // The whole list is compared, so an extra key fails the test as surely as a missing or changed
  // one.
  EXPECT_EQ(keys, (std::vector<std::string>{"CAUNT_POND_ACTIVE=0", "COIN=13", "CRYSTAL=0",
                                            "INVENTORY_SUM_RPM=30", "RESTAURANT_LEVEL=0",
                                            "RESTAURANT_OPEN=0", "START_GAME=0"}));
  EXPECT_FALSE(world().store().HasPendingWrites()) << "each default is saved at once";
  EXPECT_EQ(BankData::GetCoins(), 13);
  Frames(1);
  EXPECT_EQ(world().targetFrameRate(), 60);
}

TEST_F(EconomyTest, PresentKeysAreNeverChangedWhateverTheyHold) {
  // "0" differs from the default of 13, so an overwrite would show.
  world().store().SetString("COIN", "0");
  world().store().SetInt("CRYSTAL", 7);  // the wrong kind, but present
  world().CreateObject("Prefs").AddComponent<game::GamePrefs>();
  EXPECT_EQ(world().store().GetString("COIN"), "0");
  EXPECT_EQ(world().store().GetInt("CRYSTAL"), 7);
}

TEST_F(EconomyTest, AmountsOfAnySizeAndSignRoundTrip) {
  // Forty digits are far beyond a 64-bit integer, so a narrowing step anywhere on the way would
  // change the text.
  const BigAmount huge = BigAmount::Parse("-1234567890123456789012345678901234567890");
  BankData::SetCoins(huge);
  EXPECT_EQ(world().store().GetString("COIN"), "-1234567890123456789012345678901234567890");
  EXPECT_EQ(BankData::GetCoins(), huge);
  EXPECT_FALSE(world().store().HasPendingWrites());
  BankData::SetCrystals(0);
  EXPECT_EQ(world().store().GetString("CRYSTAL"), "0");
}

TEST_F(EconomyTest, AMalformedBalanceEndsTheReadWithTheKeyAndText) {
  world().store().SetString("COIN", "12abc");
  try {
    BankData::GetCoins();
    // Reached when nothing is thrown; without it a read that accepted the text would pass
    // unnoticed.
    FAIL() << "expected an error";
  } catch (const game::StoredAmountError& e) {
    EXPECT_STREQ(e.what(), "malformed amount under \"COIN\": \"12abc\"");
  }
  world().store().SetString("CRYSTAL", "");
  EXPECT_THROW(BankData::GetCrystals(), game::StoredAmountError)
      << "the empty text is malformed too";
}

TEST_F(EconomyTest, AddValueAddsCoinsThenCrystalsAndAnnouncesEach) {
  BankData::SetCoins(0);
  BankData::SetCrystals(0);
  std::vector<std::string> sent;
  auto& listener = world().CreateObject("L").AddComponent<game::AnotherScript>();
  // The listeners read the balance inside the callback, so "coins 100" also proves that the new
  // amount was stored before it was announced.
  game::GlobalEventManager::OnCoinsUpdated().AddListener(
      listener, [&] { sent.push_back("coins " + BankData::GetCoins().ToString()); });
  game::GlobalEventManager::OnCrystalsUpdated().AddListener(
      listener, [&] { sent.push_back("crystals " + BankData::GetCrystals().ToString()); });
  listener.AddValue();
  EXPECT_EQ(sent, (std::vector<std::string>{"coins 100", "crystals 5"}));
  EXPECT_EQ(world().store().GetString("COIN"), "100");
  EXPECT_EQ(world().store().GetString("CRYSTAL"), "5");
}

TEST_F(EconomyTest, HubEventsBelongToTheirWorld) {
  int calls = 0;
  auto& owner = world().CreateObject("L").AddComponent<game::AnotherScript>();
  // Adding up the step numbers shows which sends arrived: 4, then 4 + 1 = 5.
  game::MetagameEventManager::OnTutorialStep().AddListener(owner, [&](int step) { calls += step; });
  game::MetagameEventManager::SendTutorialStep(4);
  EXPECT_EQ(calls, 4);
  {
    // Constructing this world makes it the current one, so the send in this block misses the
    // listener, which belongs to the older world.
    eng::World fresh;  // a new world starts with empty lists
    game::MetagameEventManager::SendTutorialStep(4);
  }
  EXPECT_EQ(calls, 4);
  game::MetagameEventManager::SendTutorialStep(1);
  EXPECT_EQ(calls, 5) << "the older world is current again once the newer one is gone";
}

TEST_F(EconomyTest, UtilsTimerWritesTheSortableFormAndReadsItStrictly) {
  const eng::TimePoint t = eng::ParseTime("2026-12-18 01:13:01");
  const eng::TimePoint fallback = eng::ParseTime("2000-01-01 00:00:00");
  // The key is absent here, the one case in this test that yields the fallback.
  EXPECT_EQ(game::UtilsTimer::GetDateTime("When", fallback), fallback);
  // The 900 milliseconds are dropped on writing, so the value read back equals t exactly.
  game::UtilsTimer::SetDateTime("When", t + std::chrono::milliseconds(900));
  EXPECT_EQ(world().store().GetString("When"), "2026-12-18 01:13:01Z");
  EXPECT_EQ(game::UtilsTimer::GetDateTime("When", fallback), t);
  // The same time without its closing Z throws, although a fallback is given.
  world().store().SetString("When", "2026-12-18 01:13:01");
  EXPECT_THROW(game::UtilsTimer::GetDateTime("When", fallback), game::StoredValueError);
}

}  // namespace
