// Tip coins: where a served visitor leaves one, what it holds, how coins in one band merge,
// what a tap pays, and the coins kept across a restart.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/tip_coin_controller_rest.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/game/restaurant/dining_room_fixture.hpp"

namespace {

using game::TipCoinControllerRest;

// The tests build a dining room from a Plan, put coins in it through the room's manager or by
// serving a seated visitor, and read the outcome from the manager's tip list and the stored JSON.
// Income and stored records have to be set before Build, since the room takes them up as it
// starts.
class TipsTest : public restaurant_test::DiningRoomTest {
 protected:
  // A new world on the save, with no coins or visitors stored by the world before.
  void Fresh() {
    // Open comes before the deletes because the old world stores its coins and visitors as it
    // quits; deleted earlier, the keys would be written again.
    Open();
    store().DeleteKey("SavedTipsRESTAURANT");
    store().DeleteKey("VISITORS_DATA");
  }
  // A room whose one table stands at `table`, with a visitor seated at it.
  Room SeatedAt(eng::Vec2 table) {
    Fresh();
    // The visitor enters as a stored record, so it sits at once and no test has to wait for its
    // walk. Its table index 0 is the plan's only table.
    store().SetString("VISITORS_DATA", R"({"visitors":[)" + SeatedRecord(table, 0) + "]}");
    Plan plan;
    plan.tables = {table};
    return Build(plan);
  }
  // The amount is set before the coin joins the list, because joining is what merges it and sums
  // the amounts. After a merge the returned coin is the hidden newer one, and the sum lies in the
  // older.
  TipCoinControllerRest& Coin(const Room& room, eng::Vec2 at, long long amount) {
    TipCoinControllerRest* coin = room.manager->MakeTipCoin(kCoinTemplate, {at.x, at.y, 0});
    coin->SetReward(amount);
    room.manager->AddTipToList(coin);
    return *coin;
  }
  static std::string Amount(const TipCoinControllerRest& coin) {
    return coin.GetReward().ToString();
  }
  // This calls the coin's handler directly, with no camera or pointer queue involved.
  void Tap(TipCoinControllerRest& coin) {
    eng::PointerEvent event;
    coin.OnPointerDown(event);
    EXPECT_TRUE(event.used) << "nothing under the coin takes the tap";
  }
};

TEST_F(TipsTest, AServedVisitorLeavesItsTipBesideItsTableTowardsTheMiddle) {
  struct Case {
    eng::Vec2 table, coin;
  };
  // The coin lies 0.2 below the table and 0.2 nearer to x = 0: 1.5 becomes 1.3 and -1.5 becomes
  // -1.3. A table at exactly 0 has no nearer side and its coin goes to the right.
  const Case cases[] = {
      {{1.5f, 2}, {1.3f, 1.8f}},
      {{-1.5f, 2}, {-1.3f, 1.8f}},
      {{0, 2}, {0.2f, 1.8f}},
  };
  for (const Case& c : cases) {
    SetMeanIncome(1234);
    const Room room = SeatedAt(c.table);
    ASSERT_EQ(Visitors(room).size(), 1u);
    Visitors(room)[0]->ReceiveOrder();
    Frames(1);
    ASSERT_EQ(room.manager->TipList().size(), 1u) << c.table.x;
    const eng::Vec3 at = room.manager->TipList()[0]->transform().position();
    EXPECT_NEAR(at.x, c.coin.x, 1e-5) << c.table.x;
    EXPECT_NEAR(at.y, c.coin.y, 1e-5) << c.table.x;
    EXPECT_EQ(Amount(*room.manager->TipList()[0]), "123") << "10 % of the mean income";
    EXPECT_NE(SavedText("SavedTipsRESTAURANT").find(R"("tipAmount":"123")"), std::string::npos)
        << "stored in the frame it came, beside its table: " << SavedText("SavedTipsRESTAURANT");
    // Each case expects 1 on the same kept store, so the count starts again with each new room.
    EXPECT_EQ(room.manager->ServedVisitors(), 1);
    EXPECT_TRUE(log().Contains("Visitors served: 1/2000000"));
  }
}

TEST_F(TipsTest, ACoinHoldsATenthOfTheMeanStandIncomeWithNoMinimum) {
  // The tenth is cut to a whole number: 1234 gives 123, and 5 gives 0 and is not raised to 1.
  const std::pair<long long, const char*> cases[] = {{1234, "123"}, {5, "0"}, {0, "0"}};
  for (const auto& [mean, amount] : cases) {
    SetMeanIncome(mean);
    Fresh();
    const Room room = Build();
    TipCoinControllerRest* coin = room.manager->MakeTipCoin(kCoinTemplate, {0, 0, 0});
    EXPECT_EQ(Amount(*coin), amount) << mean;
    EXPECT_EQ(store().GetString("INVENTORY_SUM_RPM"), std::to_string(mean)) << "recomputed";
  }
}

TEST_F(TipsTest, CoinsInOneUnitBandOfXMergeIntoTheOldestWithTheirSum) {
  const Room room = Build();
  // The band is x rounded down, and y plays no part: 2.3 and 2.9 both fall in band 2 although
  // their heights differ. The sum is 10 + 5 = 15.
  TipCoinControllerRest& older = Coin(room, {2.3f, 0}, 10);
  TipCoinControllerRest& newer = Coin(room, {2.9f, 1}, 5);
  ASSERT_EQ(room.manager->TipList().size(), 1u);
  EXPECT_EQ(room.manager->TipList()[0].get(), &older);
  EXPECT_EQ(Amount(older), "15");
  EXPECT_FALSE(newer.gameObject().activeInHierarchy()) << "the newer one is gone at once";

  TipCoinControllerRest& next = Coin(room, {3.1f, 0}, 7);
  EXPECT_EQ(room.manager->TipList().size(), 2u) << "2.9 and 3.1 lie in two bands";
  EXPECT_EQ(Amount(next), "7");
  // Rounding down puts -0.5 and -0.1 in band -1; cutting towards zero would put them in band 0.
  // The list then holds the bands 2, 3 and -1, and its last coin 1 + 2 = 3.
  Coin(room, {-0.5f, 0}, 1);
  Coin(room, {-0.1f, 0}, 2);  // -1 <= x < 0: one band, not the band of 0
  EXPECT_EQ(room.manager->TipList().size(), 3u);
  EXPECT_EQ(Amount(*room.manager->TipList()[2]), "3");
}

TEST_F(TipsTest, ATapPaysTheCoinHidesItAndRemovesItHalfASecondLater) {
  store().SetString("COIN", "100");
  const Room room = Build();
  int announced = 0;
  game::GlobalEventManager::OnCoinsUpdated().AddListener([&announced] { ++announced; });
  TipCoinControllerRest& coin = Coin(room, {1, 1}, 40);
  Tap(coin);
  EXPECT_EQ(game::BankData::GetCoins().ToString(), "140");
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(coin._coinGO->activeSelf());
  EXPECT_TRUE(room.manager->TipList().empty());
  Frames(1);
  EXPECT_EQ(SavedText("SavedTipsRESTAURANT"), R"({"tips":[]})")
      << "a paid coin cannot come back after a scene switch or a crash";
  // The coin's object is still active here, so a second tap does reach its handler and has to be
  // refused there.
  Tap(coin);
  EXPECT_EQ(game::BankData::GetCoins().ToString(), "140") << "a coin pays once";
  // One frame has already passed, so this wait ends about 0.47 s after the tap and the next at
  // about 0.57 s, on either side of the half second.
  Seconds(0.45);
  EXPECT_TRUE(coin.gameObject().activeInHierarchy());
  Seconds(0.1);
  EXPECT_FALSE(coin.gameObject().activeInHierarchy());
}

TEST_F(TipsTest, CoinsComeBackWithTheirAmountsAfterARestart) {
  SetMeanIncome(1234);
  Room room = Build();
  // Neither amount is the 123 that this income would give a new coin, so a restore that lost the
  // stored amounts would show.
  Coin(room, {-1.3f, 1.8f}, 250);
  Coin(room, {1.5f, 2}, 9);
  Close();
  EXPECT_EQ(SavedText("SavedTipsRESTAURANT"),
            R"({"tips":[{"x":-1.3,"y":1.8,"z":0.0,"tipAmount":"250"},)"
            R"({"x":1.5,"y":2.0,"z":0.0,"tipAmount":"9"}]})");

  Open();
  room = Build();
  ASSERT_EQ(room.manager->TipList().size(), 2u);
  EXPECT_EQ(Amount(*room.manager->TipList()[0]), "250");
  EXPECT_EQ(room.manager->TipList()[1]->transform().position(), (eng::Vec3{1.5f, 2, 0}));
  EXPECT_TRUE(log().Contains("Монетке TipCoinRest восстановлено 9 чаевых."));
  EXPECT_TRUE(log().Contains("Загружены чаевые: 2"));
}

TEST_F(TipsTest, StoredCoinsThatDoNotReadWellRestoreWhatTheyCan) {
  struct Case {
    const char* stored;
    const char* logged;
    std::vector<const char*> amounts;
    const char* after;  // the store then: a list that cannot be read gives way to an empty one
  };
  const char* const twoCoins =
      R"({"tips":[{"x":1.2,"y":0,"z":0,"tipAmount":"8"},{"x":1.6,"y":0,"z":0,"tipAmount":"x"}]})";
  // Broken JSON, a field of the wrong type and a list in place of an object each lose the whole
  // list. A bad amount in a list that otherwise reads costs only that amount: "x" leaves the coin
  // with 123, the tenth of 1234.
  const Case cases[] = {
      {"", "Нет сохранённых позиций чаевых.", {}, ""},
      {"{\"tips\":",
       "RestaurantManager.Awake on 'RestaurantManager': malformed JSON under "
       "\"SavedTipsRESTAURANT\"",
       {},
       R"({"tips":[]})"},
      {R"({"tips":[{"y":true}]})", "under \"SavedTipsRESTAURANT\"", {}, R"({"tips":[]})"},
      {"[]", "Ошибка при загрузке чаевых.", {}, R"({"tips":[]})"},
      // Two coins in one band stay two: a restore does not merge. A bad amount keeps the coin's
      // own.
      {twoCoins, "Загружены чаевые: 2", {"8", "123"}, twoCoins},
  };
  for (const Case& c : cases) {
    SetMeanIncome(1234);
    Open();
    // The text is set after Open, because the quit of the world before writes the same key.
    store().SetString("SavedTipsRESTAURANT", c.stored);
    const Room room = Build();
    EXPECT_TRUE(log().ContainsSubstring(c.logged)) << c.stored;
    ASSERT_EQ(room.manager->TipList().size(), c.amounts.size()) << c.stored;
    for (std::size_t i = 0; i < c.amounts.size(); ++i)
      EXPECT_EQ(Amount(*room.manager->TipList()[i]), c.amounts[i]) << c.stored;
    // A list that reads is left as it stood, bad amount included; one that fails is replaced, so
    // the next start does not meet it again.
    EXPECT_EQ(store().GetString("SavedTipsRESTAURANT"), c.after) << c.stored;
  }
}

}  // namespace

namespace {

using game::TipCoinControllerRest;

// A tap with the finger on a coin of the restaurant scene, the camera up in the room.
class RestaurantTipTapTest : public restaurant_test::RestaurantTest {
 protected:
  eng::Input& input() { return world().Service<eng::Input>(); }
  // The point depends on where the camera stands, so take it only after the camera has come to
  // rest.
  eng::Vec2 ScreenPointOf(const eng::GameObject& coin) {
    const eng::Vec3 at = coin.transform().position() + eng::Vec3{0, 0.2f, 0};
    return eng::Camera::Main(world())->WorldToScreenPoint(at).xy();
  }
};

TEST_F(RestaurantTipTapTest, ATapPaysTheCoinOnceFloatsItsAmountAndNeitherScrollsNorTapsBelow) {
  store().SetString("COIN", "1000");
  store().SetInt("RESTAURANT_OPEN", 1);
  store().SetInt("RESTAURANT_LEVEL", 1);
  store().SetString("SavedTipsRESTAURANT",
                    R"({"tips":[{"x":-2.7,"y":12.1,"z":0.0,"tipAmount":"250"}]})");
  OpenScene(game::kRestaurantScene);
  game::ScreenScroll& scroll = Find<game::ScreenScroll>();
  // The coin lies up in the room. The wait lets the camera finish its move, so that the position
  // noted below is a resting one.
  scroll.StartRoutine(scroll.SmoothMoveCameraByY(scroll.maxY));
  Seconds(1.2);
  TipCoinControllerRest& coin = Find<TipCoinControllerRest>();
  EXPECT_EQ(coin.tipCoinText->text(), "250");
  const eng::Vec3 camera = eng::Camera::Main(world())->transform().position();

  // Down on the coin, a slide that would drag the world, and up.
  const eng::Vec2 at = ScreenPointOf(coin.gameObject());
  // Pointer events are queued and take effect in the next frame, so the coin is paid on the press,
  // before any release: 1000 + 250 = 1250.
  input().QueuePointerDown(at);
  Frames(1);
  EXPECT_EQ(game::BankData::GetCoins().ToString(), "1250");
  EXPECT_FALSE(coin._coinGO->activeSelf());
  EXPECT_TRUE(coin.orderParticleSystem->IsPlaying());
  // Up the screen: the camera stands at the top of its bounds and would be dragged down.
  input().QueuePointerMove(at + eng::Vec2{0, 120});
  Frames(2);
  input().QueuePointerUp(at + eng::Vec2{0, 120});
  Frames(1);
  EXPECT_EQ(eng::Camera::Main(world())->transform().position(), camera) << "the world stays";
  EXPECT_TRUE(Object("WorldViews").Find("WorldLayer/FloatingText")) << "+250 rises";

  // Only about six frames, 0.1 s, have passed since the first press, so the coin's object is still
  // there when the second tap arrives.
  input().QueuePointerDown(at);
  input().QueuePointerUp(at);
  Frames(2);
  EXPECT_EQ(game::BankData::GetCoins().ToString(), "1250") << "a coin pays once";
  Seconds(0.5);
  EXPECT_FALSE(coin.gameObject().activeInHierarchy()) << "gone half a second after the tap";
}

}  // namespace
