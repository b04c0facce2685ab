// The menu's dish cards, their purchase and the pictures of the bought dishes, in the restaurant
// scene as the game builds it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/restaurant/food_controller.hpp"
#include "game/restaurant/food_manager.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/sprite_food_manager.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/game/restaurant/restaurant_fixture.hpp"

namespace {

// Opens the full restaurant scene, because cards, dot and profit label are wired there and react
// to one another.
class MenuTest : public restaurant_test::RestaurantTest {
 protected:
  // A card's object bears its dish's name. The reference belongs to the scene now open, so it is
  // fetched again after each OpenScene.
  game::FoodController& Card(const char* dish) {
    return *Object(dish).GetComponent<game::FoodController>();
  }
  bool Dot() { return Find<game::FoodManager>().notifyPoint->activeSelf(); }
};

// The button needs all conditions at once, whereas star and fish each follow one condition alone,
// so a grey button can stand beside a lit star.
TEST_F(MenuTest, ACardShowsWhatUnlocksItsDishAndWhetherItCanBeBought) {
  // Grilled Octopus: 25 crystals, pond 2, restaurant level 1.
  struct Case {
    const char* what;
    const char* crystals;
    int pond, level, bought;
    bool buyable, star, fish;
  };
  // Each case after the first breaks one condition. Those that are not about the price hold 99
  // crystals, well above 25, so the price cannot be what greys the button.
  const Case cases[] = {
      {"everything there", "25", 1, 1, 0, true, true, true},
      {"one crystal short", "24", 1, 1, 0, false, true, true},
      {"its pond closed", "99", 0, 1, 0, false, true, false},
      {"the level not reached", "99", 1, 0, 0, false, false, true},
      {"bought", "99", 1, 1, 1, false, true, true},
  };
  for (const Case& c : cases) {
    store().SetString("CRYSTAL", c.crystals);
    store().SetInt("FishingAreaI_1", 1);
    // The cases call this pond 0 or 1, closed or open; the first pond is open throughout.
    store().SetInt("FishingAreaI_2", c.pond);
    store().SetInt("RESTAURANT_LEVEL", c.level);
    store().SetInt("Grilled_Octopus2_status", c.bought);
    OpenScene(game::kRestaurantScene);
    game::FoodController& card = Card("Grilled_Octopus");
    EXPECT_EQ(card.foodPurchaseButton->IsInteractable(), c.buyable) << c.what;
    EXPECT_EQ(card.neededBlock->activeSelf(), c.bought == 0) << c.what;
    EXPECT_EQ(card.priceFoodButtonText->text(), "25") << c.what;
    EXPECT_EQ(card.xCurrentText->text(), "x2");
    EXPECT_EQ(card.foodName->text(), "Grilled Octopus");
    EXPECT_EQ(card.pondName->text(), "Open Octopus");
    EXPECT_EQ(card.levelRest->text(), "1");
    // Once a dish is bought its block of needs is hidden, so the pictures are compared only for a
    // dish still on sale.
    if (c.bought == 0) {
      EXPECT_EQ(card.spriteButton->sprite, c.buyable ? "button_green" : "button_grey") << c.what;
      EXPECT_EQ(card.starIcon->sprite, c.star ? "restaurant_star_on" : "restaurant_star_off")
          << c.what;
      EXPECT_EQ(card.fishIcon->sprite, c.fish ? "product_octopus" : "product_octopus_gs") << c.what;
    }
    // The dot marks a dish to buy, and only once the restaurant has a level.
    EXPECT_EQ(Dot(), c.buyable) << c.what;
  }
}

TEST_F(MenuTest, TheFirstDishIsFreeAndNeverRaisesTheDot) {
  store().SetInt("FishingAreaI_1", 1);
  store().SetInt("RESTAURANT_LEVEL", 1);
  OpenScene(game::kRestaurantScene);
  game::FoodController& card = Card("Kingfish_Steak");
  EXPECT_EQ(card.priceFoodButtonText->text(), "FREE");
  // No crystals are stored in this test, and the free dish can be bought all the same.
  EXPECT_TRUE(card.foodPurchaseButton->IsInteractable());
  EXPECT_FALSE(Dot());
  // The free dish is not even entered among the states behind the dot, which is why it cannot
  // raise it.
  EXPECT_TRUE(Find<game::FoodManager>().buttonStates.empty());
}

// One purchase is followed through everything it touches: the crystals, their event, the saved
// status, the card, the dot, the profit label and the camera.
TEST_F(MenuTest, BuyingADishPaysItsPriceStoresItAndRefreshesTheRestaurant) {
  store().SetString("CRYSTAL", "30");
  store().SetInt("FishingAreaI_1", 1);
  store().SetInt("FishingAreaI_2", 1);
  store().SetInt("RESTAURANT_LEVEL", 1);
  OpenScene(game::kRestaurantScene);
  int crystalEvents = 0;
  game::GlobalEventManager::OnCrystalsUpdated().AddListener([&] { ++crystalEvents; });
  // Read before the purchase, because the label is rewritten by it and both values are compared
  // below.
  const std::string profitBefore = Object("ProfitCoinText").GetComponent<eng::Text>()->text();
  ASSERT_TRUE(Dot());

  // Called directly in place of a click. The price of 25 leaves 5 of the 30 crystals.
  Card("Grilled_Octopus").PurchaseFood();
  EXPECT_EQ(store().GetString("CRYSTAL"), "5");
  EXPECT_EQ(crystalEvents, 1);
  EXPECT_EQ(SavedInt("Grilled_Octopus2_status"), 1);
  EXPECT_FALSE(Card("Grilled_Octopus").neededBlock->activeSelf());
  EXPECT_FALSE(Card("Grilled_Octopus").foodPurchaseButton->IsInteractable());
  // The free Kingfish Steak is still unbought at this point, and the dot goes out all the same.
  EXPECT_FALSE(Dot());
  // Its factor joins the profit: 2 x 1 x 2.
  EXPECT_EQ(profitBefore, "2 / 60s");
  EXPECT_EQ(Object("ProfitCoinText").GetComponent<eng::Text>()->text(), "4 / 60s");
  // The camera moves over time, so its height is read only after the rise has had 1.1 seconds to
  // finish.
  Seconds(1.1);
  EXPECT_NEAR(eng::Camera::Main(world())->transform().position().y, 2.5, 1e-4)
      << "the camera rises toward the kitchen";

  // The free dish still takes its price, which is 0.
  Card("Kingfish_Steak").PurchaseFood();
  EXPECT_EQ(store().GetString("CRYSTAL"), "5");
  EXPECT_EQ(SavedInt("Kingfish_Steak1_status"), 1);
}

// Needs no scene: the pictures come from the dish list and the stored statuses alone.
TEST_F(MenuTest, TheBoughtDishesPicturesComeInMenuOrder) {
  const std::vector<game::FoodInfoRef>& foods = game::LoadRestaurantContent(world()).foodInfo;
  // The later dish is stored first, so a result in menu order cannot come from the order of
  // writing. A stored 0 and an absent status both mean not bought.
  store().SetInt("Spicy_Fish_Soup4_status", 1);
  store().SetInt("Kingfish_Steak1_status", 1);
  store().SetInt("Grilled_Octopus2_status", 0);  // the others are absent
  EXPECT_EQ(game::SpriteFoodManager::GetActiveSprites(foods),
            (std::vector<std::string>{"food_kingfish_steak", "food_spicy_fish_soup"}));
  // An empty dish list gives an empty result, whatever the store holds.
  EXPECT_TRUE(game::SpriteFoodManager::GetActiveSprites({}).empty());
}

}  // namespace
