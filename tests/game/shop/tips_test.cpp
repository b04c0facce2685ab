// Tip coins: where a tip lands, what it is worth, and collecting a coin with a tap.

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/queue_manager.hpp"
#include "game/shop/tip_amount.hpp"
#include "game/shop/tip_coin_controller.hpp"
#include "tests/game/shop/shop_fixture.hpp"

namespace shop_test {
namespace {

using game::QueueManager;
using game::TipCoinController;

// Gives tests spots at chosen x positions and finds the coins by x, to tell which coin a tip went
// to.
class TipsTest : public ShopTest {
 protected:
  // A spot of our own at world x `x`, on the shop's row.
  eng::Ref<eng::GameObject> SpotAt(float x) {
    eng::GameObject& spot = world().CreateObject("Spot");
    spot.transform().setPosition({x, Object("QueueSpot_0").transform().position().y, 0});
    return &spot;
  }
  // Compares the coin's actual x, not the rounded one. The tolerance of 0.0001 is far below the
  // 0.03 between spots 1.22 and 1.25, so a coin that moved to a later tip's spot would not be
  // found.
  TipCoinController& CoinNear(float x) {
    for (TipCoinController* coin : Coins())
      if (std::abs(coin->transform().position().x - x) < 1e-4f) return *coin;
    throw std::runtime_error("no coin at " + std::to_string(x));
  }
  std::string Label(TipCoinController& coin) {
    return coin.gameObject().GetComponentInChildren<eng::TextRenderer>(true)->text();
  }
};

TEST_F(TipsTest, XIsRoundedToOneDecimalWithHalvesToEven) {
  struct Case {
    float x, rounded;
  };
  // In tenths, 12.5 goes to the even 12 and 13.5 to the even 14, and -12.5 goes to -12. 2.849 is
  // 28.49 tenths and gives 2.8, which shows that it is rounded once and not by way of 2.85.
  for (const Case c : {Case{1.25f, 1.2f}, Case{1.35f, 1.4f}, Case{1.22f, 1.2f}, Case{1.38f, 1.4f},
                       Case{-1.25f, -1.2f}, Case{2.849f, 2.8f}}) {
    EXPECT_FLOAT_EQ(QueueManager::RoundedX(c.x), c.rounded) << c.x;
  }
}

// A mean of 1000 makes each tip 100. Spots 1.22 and 1.38 round to 1.2 and 1.4 and get a coin each;
// 1.25 and 1.35 round to the same two values, so both coins end at 200. A coin keeps the x of its
// first tip, and the stored list holds that unrounded x with the amount as text.
TEST_F(TipsTest, ATipJoinsTheCoinWhoseRoundedXMatchesOrMakesANewOne) {
  SetMeanIncome(1000);
  OpenShop();
  QueueManager& queue = Queue();
  queue.SpawnTip(SpotAt(1.22f));
  queue.SpawnTip(SpotAt(1.38f));
  ASSERT_EQ(Coins().size(), 2u);
  EXPECT_TRUE(log().Contains("Создана монетка на позиции X = 1.2."));
  EXPECT_TRUE(log().Contains("Создана монетка на позиции X = 1.4."));

  queue.SpawnTip(SpotAt(1.25f));  // 1.2, like the coin at 1.22
  EXPECT_EQ(Coins().size(), 2u);
  EXPECT_EQ(CoinNear(1.22f).GetReward(), 200);
  EXPECT_EQ(CoinNear(1.38f).GetReward(), 100);
  EXPECT_TRUE(log().Contains("Обновлена монетка на позиции X = 1.2, добавлено 100 чаевых."));
  EXPECT_EQ(Label(CoinNear(1.22f)), "200");

  queue.SpawnTip(SpotAt(1.35f));  // 1.4
  EXPECT_EQ(CoinNear(1.38f).GetReward(), 200);
  // Every tip is stored at once.
  EXPECT_EQ(store().GetString(game::keys::kShopTips),
            R"({"tips":[{"x":1.22,"y":-1.45,"z":0.0,"tipAmount":"200"},)"
            R"({"x":1.38,"y":-1.45,"z":0.0,"tipAmount":"200"}]})");
}

TEST_F(TipsTest, ATipIsATenthOfTheMeanIncomeAndANewCoinHoldsOneAtLeast) {
  struct Case {
    const char* text;
    bool reads;
    long long tip;
  };
  // The tenth is cut to a whole number: 1234 gives 123 and 5 gives 0. A negative mean still reads,
  // and the whole text has to be a number, so "12x" gives no tip rather than 1.
  for (const Case c : {Case{"1234", true, 123}, Case{"5", true, 0}, Case{"0", true, 0},
                       Case{"-50", true, -5}, Case{"12x", false, 0}, Case{"", false, 0}}) {
    // A log for each case, so that the failure line can't come from an earlier one.
    eng::Log log;
    eng::LogCapture capture(log);
    const auto tip = game::TipOfMeanIncomeText(c.text, log);
    ASSERT_EQ(tip.has_value(), c.reads) << c.text;
    if (tip) {
      EXPECT_EQ(tip->tip, c.tip) << c.text;
    } else {
      EXPECT_TRUE(capture.Contains(
          std::string("Не удалось преобразовать значение INVENTORY_SUM_RPM: ") + c.text));
    }
  }

  OpenShop();
  // A tenth of 5 is 0, which the new coin raises to 1; a tenth of 1234 is 123, which needs no
  // raising.
  for (const auto& [mean, coin] : {std::pair{5LL, 1}, std::pair{1234LL, 123}}) {
    SetMeanIncome(mean);
    Queue().ClearAllTips();
    Frames(1);  // the cleared coin is removed at the end of the frame
    Queue().SpawnTip(&Object("QueueSpot_2"));
    ASSERT_EQ(Coins().size(), 1u);
    EXPECT_EQ(Coins().front()->GetReward(), coin) << "mean " << mean;
    // The logged tenth is the one before the minimum: 0 for a mean of 5, though the coin holds 1.
    EXPECT_TRUE(log().Contains("10% от " + std::to_string(mean) + " равно " +
                               std::to_string(coin == 1 ? 0 : coin)));
  }
  // A further tip at a coin adds its tenth without the minimum.
  SetMeanIncome(5);
  // The coin left by the loop's last turn holds 123. A tenth of 5 adds 0; with the minimum applied
  // here it would hold 124.
  Queue().SpawnTip(&Object("QueueSpot_2"));
  EXPECT_EQ(Coins().front()->GetReward(), 123);
}

TEST_F(TipsTest, TwoCustomersServedInTurnAtOneSpotLeaveOneGrowingCoin) {
  SetMeanIncome(300);
  OpenShop();
  // Every served customer tips, so the result doesn't hang on the random numbers. Each tip is a
  // tenth of 300, and two of them make 60.
  Queue().tipChance = 1;
  for (int i = 0; i < 2; ++i) {
    game::Customer& customer = NewCustomer();
    // The customer is destroyed on leaving, so the waits below go through a reference that turns
    // false then. The next customer is made only after that, which puts both at the front spot.
    eng::Ref<game::Customer> alive(customer);
    ASSERT_TRUE(RunUntil([&] { return alive && alive->HasOrder(); }, 20));
    ASSERT_TRUE(RunUntil([&] { return !alive; }, 10));
  }
  ASSERT_EQ(Coins().size(), 1u);
  EXPECT_EQ(Coins().front()->GetReward(), 60);
  EXPECT_EQ(Coins().front()->transform().position(), Object("QueueSpot_0").transform().position());
  EXPECT_TRUE(log().Contains("Обновлена монетка на позиции X = 0.6, добавлено 30 чаевых."));
}

// A tap on the screen point of a coin in the whole pond scene.
class TipTapTest : public ShopTest {
 protected:
  // Aims 0.12 world units above the object's position.
  eng::Vec2 ScreenPointOf(const eng::GameObject& object) {
    const eng::Camera* camera = eng::Camera::Main(world());
    const eng::Vec3 at = object.transform().position() + eng::Vec3{0, 0.12f, 0};
    return camera->WorldToScreenPoint(at).xy();
  }
  eng::Input& input() { return world().Service<eng::Input>(); }
};

TEST_F(TipTapTest, ATapPaysTheCoinOnceHidesItAndNeitherScrollsNorTapsBelow) {
  // Coins and the tip list are stored before the scene opens, since the scene restores the coin
  // from them.
  store().SetString(game::keys::kCoins, "1000");
  store().SetString(game::keys::kShopTips,
                    R"({"tips":[{"x":1.9,"y":-1.45,"z":0.0,"tipAmount":"250"}]})");
  OpenPondScene();
  ASSERT_EQ(Coins().size(), 1u);
  TipCoinController& coin = *Coins().front();
  eng::Ref<eng::GameObject> alive(coin.gameObject());
  EXPECT_EQ(coin.GetReward(), 250);
  int updates = 0;
  game::GlobalEventManager::OnCoinsUpdated().AddListener([&] { ++updates; });
  const eng::Vec3 camera = eng::Camera::Main(world())->transform().position();

  // Down on the coin, a slide that would drag the world, and up.
  const eng::Vec2 at = ScreenPointOf(coin.gameObject());
  input().QueuePointerDown(at);
  Frames(1);
  // Paid on the press itself, before the pointer comes up: 1000 + 250.
  EXPECT_EQ(game::BankData::GetCoins(), 1250);
  EXPECT_EQ(updates, 1);
  // Only the child is hidden; the coin object itself lives on for the half second checked below.
  EXPECT_FALSE(Object("TipCoin/Coin").activeSelf());
  input().QueuePointerMove(at + eng::Vec2{0, -120});
  Frames(2);
  input().QueuePointerUp(at + eng::Vec2{0, -120});
  Frames(1);
  EXPECT_EQ(eng::Camera::Main(world())->transform().position(), camera) << "the world stays";

  // A second tap within the half second pays nothing.
  input().QueuePointerDown(at);
  input().QueuePointerUp(at);
  Frames(2);
  EXPECT_EQ(game::BankData::GetCoins(), 1250);
  // Five frames, about 0.08 s, have run since the paying press, so the object must still be there.
  // Half a second more takes it past its removal.
  ASSERT_TRUE(alive);
  Seconds(0.5);
  EXPECT_FALSE(alive) << "removed half a second after the tap";
}

}  // namespace
}  // namespace shop_test
