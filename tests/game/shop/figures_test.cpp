// The figures' shared rules and the small components of the pond world.

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/shop/assistant_controller.hpp"
#include "game/shop/buyer_controller.hpp"
#include "game/shop/circle_slider_shopper.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/fisherman_controller.hpp"
#include "game/shop/player_controller.hpp"
#include "game/shop/seller.hpp"
#include "game/shop/sorting_order_transform.hpp"
#include "tests/game/shop/shop_fixture.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using game::SortingOrderTransform;

// Covers the drawing order that figures get from their height, and components that act on their
// own once their references are set. The order is checked first as a plain function and then on a
// customer walking through a full shop. The other components run in a bare world, where each test
// assigns the references before the first frame, steps time by hand and looks at the sliders,
// sprites and effects they drive.
TEST(SortingOrderTransform, IsMinusTheTruncatedTenfoldHeight) {
  struct Case {
    float y;
    int order;
  };
  // Truncation goes towards zero on both sides: -0.37 becomes -3.7, then -3, and gives 3, where
  // rounding down would give 4. Likewise 1.25 gives 12.5, then 12, and so -12.
  for (const Case c : {Case{1.25f, -12}, Case{-0.37f, 3}, Case{0.05f, 0}, Case{-0.15f, 1},
                       Case{-0.05f, 0}, Case{3.99f, -39}}) {
    // The x of 7 and z of 2 must have no influence on the result.
    EXPECT_EQ(SortingOrderTransform::GetSortingOrder({7, c.y, 2}), c.order) << c.y;
  }
}

class ShopFigures : public shop_test::ShopTest {};

TEST_F(ShopFigures, AWalkingCustomerIsDrawnInFrontOfThoseAboveIt) {
  OpenShop();
  // With this seller off, nobody serves the customer, so it stays in the queue for both
  // measurements.
  SellerAt(0).gameObject().SetActive(false);
  game::Customer& customer = NewCustomer();
  auto* body = customer.GetComponent<eng::SpriteRenderer>();
  auto* bubble = customer.gameObject().Find("WishBubble")->GetComponent<eng::SpriteRenderer>();
  ASSERT_TRUE(RunUntil([&] { return customer.IsInQueue(); }, 10));
  EXPECT_EQ(body->sortingOrder(),
            SortingOrderTransform::GetSortingOrder(customer.transform().position()));
  EXPECT_GT(bubble->sortingOrder(), body->sortingOrder()) << "its bubble in front of itself";
  const int counter = Object("Counter").GetComponent<eng::SpriteRenderer>()->sortingOrder();
  EXPECT_GT(body->sortingOrder(), counter) << "customers stand in front of the counter";
  EXPECT_LT(SellerAt(1).GetComponent<eng::SpriteRenderer>()->sortingOrder(), counter)
      << "sellers behind it";
  // Measuring again after more walking shows that the order follows the position and is not set
  // once on entry.
  Seconds(2);
  EXPECT_EQ(body->sortingOrder(),
            SortingOrderTransform::GetSortingOrder(customer.transform().position()))
      << "at its spot, lower still";
}

class SmallComponents : public testing_support::WorldTest {};

TEST_F(SmallComponents, TheRingFillsInAHundredFixedStepsAndHidesAtTheNext) {
  eng::GameObject& holder = world().CreateObject("Waiter");
  eng::GameObject& ring = holder.CreateChild("Ring");
  auto& slider = ring.AddComponent<eng::Slider>();
  auto& shopper = holder.AddComponent<game::CircleSliderShopper>();
  shopper.sliderCircle = slider;
  // Frames as long as the fixed step, so that counting frames counts fixed steps: each adds 0.1,
  // and the hundredth brings the value to 10.
  const float step = world().fixedDeltaTime();
  Frames(1, step);  // it starts, and has taken its first step
  EXPECT_FLOAT_EQ(slider.maxValue(), 10);
  Frames(99, step);
  // Compared with a tolerance, since a hundred float additions of 0.1 need not give exactly 10.
  EXPECT_NEAR(slider.value(), 10, 1e-3);
  EXPECT_TRUE(ring.activeSelf());
  Frames(1, step);
  EXPECT_FALSE(ring.activeSelf());
  EXPECT_FALSE(shopper.IsActive());

  // The ring is shown and set back to 0 within the call, before another frame runs. Fifty steps of
  // 0.1 then make 5.
  shopper.StartSlider();
  EXPECT_TRUE(ring.activeSelf());
  EXPECT_FLOAT_EQ(slider.value(), 0);
  Frames(50, step);
  EXPECT_NEAR(slider.value(), 5, 1e-3);
}

TEST_F(SmallComponents, FiguresShowTheSecondProductAndTheFishermanComesAlive) {
  const std::vector<std::string> products = {"product_fish", "product_octopus"};
  eng::GameObject& figures = world().CreateObject("Figures");
  // Each figure gets a child renderer of its own, so one cannot pass on the sprite set by another.
  auto picture = [&](const char* name) -> eng::SpriteRenderer& {
    return figures.CreateChild(name).AddComponent<eng::SpriteRenderer>();
  };
  auto& assistant = figures.AddComponent<game::AssistantController>();
  assistant.spriteRendererProducts = picture("A");
  assistant.productsSprite = products;
  auto& buyer = figures.AddComponent<game::BuyerController>();
  buyer.spriteRendererProducts = picture("B");
  buyer.productsSprite = products;
  auto& player = figures.AddComponent<game::PlayerController>();
  player.spriteRendererProducts = picture("P");
  player.productsSprite = products;

  eng::GameObject& man = world().CreateObject("Fisherman");
  // Switched off before its components are added, so that the SetActive below is the moment it
  // comes alive.
  man.SetActive(false);
  auto& animator = man.AddComponent<eng::SpriteAnimator>();
  // Off beforehand, so that finding it enabled later proves that the fisherman did it.
  animator.setEnabled(false);
  auto& splash = man.AddComponent<eng::ParticleSystem>();
  auto& fisherman = man.AddComponent<game::FishermanController>();
  fisherman.animatorFisherman = animator;
  fisherman.particleSystemFisherman = splash;
  Frames(1);
  for (auto* shown : {assistant.spriteRendererProducts.get(), buyer.spriteRendererProducts.get(),
                      player.spriteRendererProducts.get()})
    EXPECT_EQ(shown->sprite(), "product_octopus");

  man.SetActive(true);
  EXPECT_TRUE(animator.enabled());
  EXPECT_TRUE(splash.IsPlaying());
  // Animator and splash are put back to rest; otherwise the last two checks would pass on what the
  // activation left behind.
  animator.setEnabled(false);
  splash.Stop();
  splash.Clear();
  // Arguments as odd as 99 and -1 must still enable the animator and start the splash.
  fisherman.RenovationFisherman(99, -1);
  EXPECT_TRUE(animator.enabled());
  EXPECT_TRUE(splash.IsPlaying());
}

}  // namespace
