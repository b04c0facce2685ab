// Waiting customers and tip coins across restarts, stored texts that cannot be used, and what
// becomes of customers whose service cannot go on.

#include <gtest/gtest.h>

#include "engine/render/text_renderer.hpp"
#include "game/common/stored_keys.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/queue_manager.hpp"
#include "game/shop/seller.hpp"
#include "game/shop/tip_coin_controller.hpp"
#include "tests/game/shop/shop_fixture.hpp"

namespace shop_test {
namespace {

using game::Customer;
using game::keys::kShopCustomers;
using game::keys::kShopTips;

class RestoreTest : public ShopTest {
 protected:
  std::string Amount(Customer& customer) {
    return customer.gameObject().GetComponentInChildren<eng::TextRenderer>(true)->text();
  }
};

TEST_F(RestoreTest, AQuitDuringServiceStoresTheUnitsLeftAndTheCustomerIsServedAgain) {
  SetMeanIncome(100);
  OpenShop();
  Queue().tipChance = 1;
  Customer& served = NewCustomer();
  served.SetProductDetails(0, 2);
  Customer& waiting = NewCustomer();  // the only seller is busy: it waits
  waiting.SetProductDetails(0, 1);
  ASSERT_TRUE(RunUntil([&] { return served.GetProductAmount() == 1; }, 20));
  Queue().SpawnTip(&Object("QueueSpot_3"));
  Queue().SpawnTip(&Object("QueueSpot_3"));  // 10 + 10

  Reopen();
  EXPECT_TRUE(log().Contains("Загружены монетки: 1"));
  EXPECT_TRUE(log().Contains("Загружено покупателей: 2"));
  ASSERT_EQ(Coins().size(), 1u);
  EXPECT_EQ(Coins().front()->GetReward(), 20);
  EXPECT_EQ(Coins().front()->transform().position(), Object("QueueSpot_3").transform().position());
  const std::vector<Customer*> back = Customers();
  ASSERT_EQ(back.size(), 2u);
  // In the stored order, to the first free spots, with their orders.
  EXPECT_EQ(back[0]->GetQueuePosition().get(), &Object("QueueSpot_0"));
  EXPECT_EQ(back[0]->GetProductAmount(), 1);
  EXPECT_EQ(Amount(*back[0]), "1");
  EXPECT_EQ(back[1]->GetQueuePosition().get(), &Object("QueueSpot_1"));
  EXPECT_TRUE(back[0]->IsBeingServed());
  // A customer already walking away with its order is not stored.
  eng::Ref<Customer> first(back[0]);
  ASSERT_TRUE(RunUntil([&] { return first->HasOrder(); }, 20)) << "served again";
  Reopen();
  EXPECT_TRUE(log().Contains("Загружено покупателей: 1"));
  ASSERT_EQ(Customers().size(), 1u);
  EXPECT_EQ(Customers().front()->GetQueuePosition().get(), &Object("QueueSpot_0"));
}

TEST_F(RestoreTest, TheStoredRecordsAreTheirFieldsInOrder) {
  OpenShop();
  SellerAt(0).gameObject().SetActive(false);
  Customer& customer = NewCustomer();
  customer.SetProductDetails(4, 3);
  customer.transform().setPosition({2.5f, -1.0f, 0});
  world().SendApplicationPause(true);
  EXPECT_EQ(store().GetString(kShopCustomers),
            R"({"customers":[{"x":2.5,"y":-1.0,"z":0.0,"productIndex":4,"productAmount":3}]})");
  EXPECT_EQ(store().GetString(kShopTips), R"({"tips":[]})");
  EXPECT_TRUE(log().Contains("Игра поставлена на паузу. Сохранение данных..."));
  EXPECT_TRUE(log().ContainsSubstring("Сохранены покупатели: {\"customers\":[{"));
  log().Clear();
  world().SendApplicationPause(false);
  EXPECT_FALSE(log().ContainsSubstring("Сохранение данных")) << "resuming saves nothing";
}

TEST_F(RestoreTest, StoredTextsThatHoldNoListRestoreNothingAndGiveWayToAnEmptyList) {
  struct Case {
    std::string tips, customers;
    std::vector<std::string> logged;  // as written, at its level, or in the error line
    eng::LogLevel level;
    std::size_t coins, customersBack;
    std::string tipsAfter, customersAfter;  // what the store holds then
  };
  const std::string noTips = R"({"tips":[]})";
  const std::string noCustomers = R"({"customers":[]})";
  const std::string one =
      R"({"customers":[{"x":1,"y":-1.45,"z":0,"productIndex":0,"productAmount":1}]})";
  const Case cases[] = {
      {"",
       "",
       {"Нет сохранённых позиций монеток.", "Нет сохранённых покупателей."},
       eng::LogLevel::Info,
       0,
       0,
       "",
       ""},
      {"{}",
       "[1,2]",
       {"Ошибка при загрузке монеток.", "Ошибка при загрузке покупателей."},
       eng::LogLevel::Warning,
       0,
       0,
       noTips,
       noCustomers},
      {R"({"tips":null})",
       R"({"people":[]})",
       {"Ошибка при загрузке монеток.", "Ошибка при загрузке покупателей."},
       eng::LogLevel::Warning,
       0,
       0,
       noTips,
       noCustomers},
      // Not JSON: an error ends the start-up, so the customers are not read either.
      {"{tips", one, {"under \"TIPS_POSITIONS_DATA\""}, eng::LogLevel::Error, 0, 0, noTips, one},
      {noTips,
       "customers",
       {"under \"CUSTOMERS_DATA\""},
       eng::LogLevel::Error,
       0,
       0,
       noTips,
       noCustomers},
      // JSON whose records have the wrong shape.
      {R"({"tips":[{"x":"left"}]})",
       one,
       {"under \"TIPS_POSITIONS_DATA\""},
       eng::LogLevel::Error,
       0,
       0,
       noTips,
       one},
  };
  for (const Case& c : cases) {
    store().DeleteAll();
    if (!c.tips.empty()) store().SetString(kShopTips, c.tips);
    if (!c.customers.empty()) store().SetString(kShopCustomers, c.customers);
    OpenShop();
    for (const std::string& text : c.logged) {
      EXPECT_TRUE(c.level == eng::LogLevel::Error ? log().ContainsSubstring(text)
                                                  : log().Contains(text))
          << text;
    }
    if (c.level == eng::LogLevel::Error) {
      EXPECT_EQ(log().Count(eng::LogLevel::Error), 1) << c.tips;
    }
    EXPECT_EQ(Coins().size(), c.coins);
    EXPECT_EQ(Customers().size(), c.customersBack) << c.tips << " / " << c.customers;
    // Read once: the next start finds the empty list, not the same fault again.
    EXPECT_EQ(store().GetString(kShopTips), c.tipsAfter) << c.tips;
    EXPECT_EQ(store().GetString(kShopCustomers), c.customersAfter) << c.customers;
  }
}

TEST_F(RestoreTest, StoredAmountsAndPositionsAreBroughtIntoTheShop) {
  // A billion units would hold a seller for ever, none would make no sense; a position far
  // from the shop would send the customer across the world.
  store().SetString(kShopCustomers,
                    R"({"customers":[)"
                    R"({"x":3.0,"y":-1.0,"z":0.0,"productIndex":0,"productAmount":1000000000},)"
                    R"({"x":3.0,"y":-1.0,"z":0.0,"productIndex":1,"productAmount":0},)"
                    R"({"x":-400.0,"y":90.0,"z":0.0,"productIndex":2,"productAmount":-3}]})");
  OpenShop();
  const std::vector<Customer*> back = Customers();
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0]->GetProductAmount(), 6) << "one unit per seller at most";
  EXPECT_EQ(back[1]->GetProductAmount(), 1);
  EXPECT_EQ(back[2]->GetProductAmount(), 1);
  EXPECT_LT((back[0]->transform().position() - eng::Vec3{3, -1, 0}).Length(), 0.1f)
      << "it starts where it stood";
  const eng::Vec3 door = Object("SpawnPoint").transform().position();
  EXPECT_LT((back[2]->transform().position() - door).Length(), 0.1f);
}

TEST_F(RestoreTest, MoreStoredCustomersThanSpotsAndAFailedServiceNeverCostASpot) {
  // Two more stored than there are spots: two turn away. The first wants a product no seller
  // has: the service ends on the error, and the customer leaves by the exit, its spot free.
  OpenShop();
  const int spots = static_cast<int>(Queue().queuePositions.size());
  std::string customers = R"({"customers":[)";
  for (int i = 0; i < spots + 2; ++i) {
    customers += std::string(i ? "," : "") + R"({"x":4.0,"y":-0.95,"z":0.0,"productIndex":)" +
                 (i == 0 ? "9" : "0") + R"(,"productAmount":1})";
  }
  store().SetString(kShopCustomers, customers + "]}");
  OpenShop();  // again, without the quit that would store the first shop's empty queue
  EXPECT_TRUE(log().Contains("Индекс товара (9) вне диапазона!"));
  EXPECT_EQ(log().CountText("Очередь переполнена! Покупатель не может войти."), 2);
  eng::Ref<Customer> unserved(Customers().front());
  ASSERT_TRUE(RunUntil([&] { return !Queue().IsSpotOccupied(0); }, 10));
  EXPECT_TRUE(log().Contains("Индекс товара (9) выходит за пределы массива продуктов!"));
  EXPECT_TRUE(log().Contains("Освобождена позиция 0 для покупателя Customer."));
  EXPECT_FALSE(SellerAt(0).IsBusy());
  ASSERT_TRUE(unserved);
  EXPECT_FALSE(unserved->HasOrder());
  ASSERT_TRUE(RunUntil([&] { return !unserved; }, 10)) << "it walked out";
  Seconds(1);
  EXPECT_EQ(Customers().size(), static_cast<std::size_t>(spots - 1))
      << "the two turned away are gone; the others wait";
}

TEST_F(RestoreTest, ACoinCollectedJustBeforeQuittingIsNeitherStoredNorTipped) {
  SetMeanIncome(100);
  store().SetString(kShopTips, R"({"tips":[{"x":1.0,"y":-1.45,"z":0.0,"tipAmount":"500"}]})");
  OpenShop();
  EXPECT_EQ(store().GetString(kShopTips),
            R"({"tips":[{"x":1.0,"y":-1.45,"z":0.0,"tipAmount":"500"}]})")
      << "stored again as soon as it is back";
  game::TipCoinController& coin = *Coins().front();
  eng::PointerEvent tap;
  coin.OnPointerDown(tap);
  Queue().SpawnTip(&Object("QueueSpot_0"));  // lands on a new coin, not on the paid one
  ASSERT_EQ(Coins().size(), 2u);
  EXPECT_EQ(Coins().back()->GetReward(), 10);
  Reopen();  // within the half second
  ASSERT_EQ(Coins().size(), 1u);
  EXPECT_EQ(Coins().front()->GetReward(), 10);
}

}  // namespace
}  // namespace shop_test
