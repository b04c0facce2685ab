// The queue: the spawn interval, what customers want, which sellers serve, a full queue, and a
// customer served unit by unit from its arrival to its exit.

#include <gtest/gtest.h>

#include <set>

#include "engine/render/text_renderer.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/customer_spawner.hpp"
#include "game/shop/queue_manager.hpp"
#include "game/shop/seller.hpp"
#include "tests/game/shop/shop_fixture.hpp"

namespace shop_test {
namespace {

using game::Customer;
using game::keys::PondOpen;

// Each test writes the pond keys, opens a shop and follows customers from the spawner or
// NewCustomer through the queue to a seller and out again. The bought ponds drive the spawn
// interval, the sellers shown and the largest order, while a separate count of open ponds drives
// the choice of products. The keys have to be written before OpenShop, or a purchase made with
// Buy, for the shop to act on them. Tests that need undisturbed customers leave kGameStarted unset
// and bring them in by hand.
class QueueTest : public ShopTest {};

TEST_F(QueueTest, TheHighestBoughtPondSetsTheSpawnInterval) {
  struct Case {
    std::vector<int> bought;
    float interval;
  };
  // Only the highest pond counts, whatever gaps lie below it or order they were written in: ponds
  // 1 and 3 give 4 s just as 1, 2 and 3 do, and ponds 6 and 2 give 1 s.
  const Case cases[] = {{{1}, 10}, {{1, 2}, 5}, {{1, 3}, 4}, {{1, 2, 3}, 4},
                        {{4}, 3},  {{2, 5}, 2}, {{6, 2}, 1}};
  for (const Case& c : cases) {
    // Without this the ponds of the case before would still be bought and could outrank this
    // one's.
    store().DeleteAll();
    for (int pond : c.bought) store().SetInt(PondOpen(pond), 1);
    OpenShop();
    EXPECT_FLOAT_EQ(Spawner().spawnInterval, c.interval) << "highest of " << c.bought.back();
  }
  // A purchase shortens it at once when the pond's key is written before the event arrives.
  Buy(5);
  EXPECT_FLOAT_EQ(Spawner().spawnInterval, 1) << "pond 6 still counts";
  store().DeleteAll();
  OpenShop();
  Buy(3);
  EXPECT_FLOAT_EQ(Spawner().spawnInterval, 4);
}

TEST_F(QueueTest, ACustomerWantsAProductOfABoughtPondAndUpToOneUnitPerSeller) {
  struct Case {
    int openPonds;            // "CAUNT_POND_ACTIVE"
    std::vector<int> bought;  // ponds 2 and up decide the amounts
    int products;             // products seen: 0 .. products - 1
    int mostUnits;
  };
  // The two keys work independently: with two open ponds and pond 4 bought, products run from 0 to
  // 1 but amounts from 1 to 4. With nothing open or bought, product 0 and one unit remain.
  const Case cases[] = {{0, {}, 1, 1}, {1, {1}, 1, 1}, {3, {1, 2, 3}, 3, 3}, {2, {1, 4}, 2, 4}};
  for (const Case& c : cases) {
    store().DeleteAll();
    store().SetInt(game::keys::kOpenPondCount, c.openPonds);
    for (int pond : c.bought) store().SetInt(PondOpen(pond), 1);
    OpenShop();
    std::set<int> products, amounts;
    // The choices are random, so enough customers are drawn for each value to turn up: were four
    // values equally likely, the chance of missing a given one would be 0.75 to the power of 200.
    for (int i = 0; i < 200; ++i) {
      Customer& customer = NewCustomer();
      products.insert(customer.GetProductIndex());
      amounts.insert(customer.GetProductAmount());
      // Emptied each time, so that the queue never fills up and turns a customer away.
      Queue().ClearAllCustomers();
    }
    // A set is sorted, so its first and last elements are the extremes; together with the size
    // they prove that no value between is missing.
    EXPECT_EQ(*products.begin(), 0);
    EXPECT_EQ(*products.rbegin(), c.products - 1) << c.openPonds << " ponds open";
    EXPECT_EQ(products.size(), static_cast<std::size_t>(c.products));
    EXPECT_EQ(*amounts.begin(), 1);
    EXPECT_EQ(*amounts.rbegin(), c.mostUnits);
    EXPECT_EQ(amounts.size(), static_cast<std::size_t>(c.mostUnits));
  }
}

TEST_F(QueueTest, EachBoughtPondBeyondTheFirstBringsItsSeller) {
  store().SetInt(PondOpen(1), 1);
  store().SetInt(PondOpen(3), 1);
  OpenShop();
  // The value follows the highest bought pond and not the number of ponds: 1 and 3 are bought, yet
  // it is 3. Seller_k goes with pond k + 1, so Seller_1 stays hidden below.
  EXPECT_EQ(Queue().cauntSellersValue(), 3);
  const bool shownAtStart[] = {true, false, true, false, false, false};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(Object("Seller_" + std::to_string(k)).activeSelf(), shownAtStart[k]) << k;

  Buy(5);
  EXPECT_EQ(Queue().cauntSellersValue(), 5);
  EXPECT_TRUE(Object("Seller_4").activeSelf());
  EXPECT_FALSE(Object("Seller_1").activeSelf()) << "pond 2 is still closed";

  // The first idle seller is Seller_1, not shown: the second customer waits although Seller_2
  // stands idle; the next admission that finds a shown idle seller first takes it up.
  Customer& first = NewCustomer();
  Customer& second = NewCustomer();
  // Checked without running a frame: an admitted customer is given its seller at once.
  EXPECT_TRUE(first.IsBeingServed());
  EXPECT_TRUE(SellerAt(0).IsBusy());
  EXPECT_FALSE(second.IsBeingServed());
  EXPECT_FALSE(SellerAt(2).IsBusy());
}

TEST_F(QueueTest, AFullQueueTurnsNewcomersAwayAndTheyNeverPileUp) {
  store().SetInt(game::keys::kGameStarted, 1);
  for (int pond = 1; pond <= 6; ++pond) store().SetInt(PondOpen(pond), 1);
  store().SetInt(game::keys::kOpenPondCount, 6);
  OpenShop();  // one customer a second, up to six units each, six spots and sellers
  int mostWaiting = 0, mostTurningAway = 0;
  // The condition never holds on purpose: it serves as a probe that takes the maxima throughout
  // the 40 seconds.
  ASSERT_FALSE(RunUntil(
      [&] {
        int waiting = 0, turningAway = 0;
        for (Customer* customer : Customers()) {
          // Customers who have their order are on their way out and belong to neither group; of
          // the rest, one without a queue position has been turned away.
          if (customer->HasOrder()) continue;
          ++(customer->GetQueuePosition() ? waiting : turningAway);
        }
        mostWaiting = std::max(mostWaiting, waiting);
        mostTurningAway = std::max(mostTurningAway, turningAway);
        return false;
      },
      40));
  EXPECT_TRUE(log().Contains("Очередь переполнена! Покупатель не может войти."));
  const int spots = static_cast<int>(Queue().queuePositions.size());
  EXPECT_EQ(mostWaiting, spots);
  EXPECT_EQ(mostTurningAway, 1) << "each is gone before the next one comes";

  int waitingNow = 0;
  for (Customer* customer : Customers())
    if (!customer->HasOrder() && customer->GetQueuePosition()) ++waitingNow;
  int freed = 0;
  for (int spot = 0; spot < spots; ++spot)
    freed += log().CountText("Освобождена позиция " + std::to_string(spot) +
                             " для покупателя Customer.");
  // More releases than spots means that at least one spot was used again.
  EXPECT_GT(freed, spots);
  // The balance of the whole run: with 20 releases and 6 still waiting, 26 must have been
  // admitted. A spot that was never freed, or freed twice, would upset it.
  EXPECT_EQ(log().CountText("Покупатель Customer успешно добавлен в очередь."), freed + waitingNow)
      << "every admitted customer was served or still waits: no spot was lost";
}

TEST_F(QueueTest, ACustomerIsServedUnitByUnitGrowsImpatientAndLeavesHappy) {
  store().SetInt(game::keys::kOpenPondCount, 1);
  OpenShop();
  Queue().tipChance = 0;
  Customer& customer = NewCustomer();
  // The Ref turns false when the customer is destroyed, whereas the plain reference would dangle.
  // After the last wait only the Ref may be used.
  eng::Ref<Customer> alive(customer);
  customer.SetProductDetails(0, 3);  // before the seller reads it on arrival
  customer.waitThreshold = 5;
  eng::GameObject& spot = Object("QueueSpot_0");
  EXPECT_EQ(customer.GetQueuePosition().get(), &spot);
  EXPECT_TRUE(Queue().IsSpotOccupied(0));
  auto& label = *customer.gameObject().GetComponentInChildren<eng::TextRenderer>(true);

  std::vector<std::string> shown;
  bool impatientBeforeServed = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Only changes are recorded, so a label that shows 3 for many frames adds a single entry,
        // and the list gives the countdown in order.
        if (shown.empty() || shown.back() != label.text()) shown.push_back(label.text());
        // Overwritten in each frame until the order is complete, so it ends up holding the state
        // of the last frame before that.
        if (!customer.HasOrder()) impatientBeforeServed = Object("Customer/Impatient").activeSelf();
        return customer.HasOrder();
      },
      30));
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", ""}));
  EXPECT_TRUE(impatientBeforeServed) << "three trips take longer than five seconds";
  EXPECT_FALSE(Object("Customer/Impatient").activeSelf());
  EXPECT_TRUE(Object("Customer/Happy").activeSelf());
  EXPECT_FALSE(Object("Customer/WishBubble").activeSelf());
  EXPECT_TRUE(Object("Customer/Product").activeSelf());
  EXPECT_FALSE(SellerAt(0).IsBusy());
  // The order is complete a frame before the spot is released, so the release can only be checked
  // after one more.
  Frames(1);
  EXPECT_FALSE(Queue().IsSpotOccupied(0));
  EXPECT_TRUE(log().Contains("Освобождена позиция 0 для покупателя Customer."));
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 5)) << "removed at the exit";
}

TEST_F(QueueTest, ACustomerWhoLeftComesInAgainAsANewOne) {
  store().SetInt(game::keys::kGameStarted, 1);
  store().SetInt(PondOpen(1), 1);
  OpenShop();
  Queue().tipChance = 0;
  ASSERT_EQ(Customers().size(), 1u);
  eng::Ref<Customer> first(Customers().front());
  // With pond 1 bought the next customer is due at 10 s, so the limit of 9.5 s makes sure that the
  // figure is put away before it is needed. The Ref stays valid because the figure is only
  // switched off.
  ASSERT_TRUE(RunUntil([&] { return !first->gameObject().activeSelf(); }, 9.5))
      << "served and gone before the next one comes";
  EXPECT_EQ(first->gameObject().name(), "Customer (left)") << "kept, out of the way";
  ASSERT_TRUE(RunUntil([&] { return first->gameObject().activeSelf(); }, 10));
  EXPECT_EQ(first->gameObject().name(), "Customer");
  EXPECT_FALSE(first->HasOrder());
  EXPECT_TRUE(first->IsBeingServed()) << "taken up by the idle seller";
  EXPECT_EQ(first->GetQueuePosition().get(), &Object("QueueSpot_0"));
  EXPECT_FALSE(Object("Customer/Happy").activeSelf());
  EXPECT_FALSE(Object("Customer/Product").activeSelf());
  // Measured in the very frame of its return, when it can have taken no more than a first step; a
  // figure left standing at the exit would fail.
  EXPECT_LT((first->transform().position() - Object("SpawnPoint").transform().position()).Length(),
            0.05f)
      << "one step in from the door";
  // The search includes inactive figures, so a second one made and then hidden would be counted as
  // well.
  EXPECT_EQ(world().FindObjectsOfType<Customer>(true).size(), 1u) << "no second figure made";
}

TEST_F(QueueTest, AServedCustomerStillStandsOnItsSpotAfterItsFirstStepOut) {
  // The spot is freed by where the customer stands when its service ends, after one step
  // towards the exit: the layout keeps that step on the spot at any usual frame rate.
  for (const float dt : {1.0f / 120, 1.0f / 60, 1.0f / 30, 1.0f / 20}) {
    store().DeleteAll();
    OpenShop();
    Queue().tipChance = 0;
    // A service in progress would free spots and shift the order in which customers fill them; the
    // test needs customer i on QueueSpot_i.
    SellerAt(0).gameObject().SetActive(false);  // nobody is served meanwhile
    const int spots = static_cast<int>(Queue().queuePositions.size());
    std::vector<eng::Ref<Customer>> customers;
    for (int i = 0; i < spots; ++i) customers.emplace_back(&NewCustomer());
    Seconds(4, dt);  // everyone on their spot
    for (int i = 0; i < spots; ++i) {
      Customer& customer = *customers[static_cast<std::size_t>(i)];
      const eng::Vec3 spot = Object("QueueSpot_" + std::to_string(i)).transform().position();
      world().Step(dt);  // ReceiveOrder's first step is taken with the frame's time
      customer.ReceiveOrder();
      // The longest step is the critical one: at 20 frames a second it lasts 0.05 s, so a customer
      // starting on its spot must walk slower than 2 units a second to stay within 0.1.
      EXPECT_LT((customer.transform().position() - spot).Length(), 0.1f)
          << "spot " << i << " at " << 1 / dt << " frames a second";
    }
  }
}

}  // namespace
}  // namespace shop_test
