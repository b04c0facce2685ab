/*
 * Computes what one profit cycle pays from the base profit, the level factors and the bought
 * dishes, and credits it when collected. Awake seeds the stored income and fixes the level, so it
 * has to run before ProfitUpdate reads currentLevel. Start subscribes ProfitUpdate to the food
 * event and runs it once; from then on GetProfitButton pays whatever rewardProfit the last run
 * left.
 */
#include "game/restaurant/restaurant_profit.hpp"

#include <cmath>

#include "engine/core/field_text.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/common/required_record.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/restaurant/restaurant_level.hpp"

namespace game {

void RestaurantProfit::Awake() {
  eng::SettingsStore& store = world().store();
  if (!store.HasKey(keys::kRestaurantIncomePerMinute)) {
    // Only an absent key is seeded, so an income stored by an earlier ProfitUpdate survives.
    store.SetString(keys::kRestaurantIncomePerMinute,
                    eng::BigAmount(Required(restaurantInfo).startProfit()).ToString());
    store.Save();
  }
  storedBelowZero_ = store.GetInt(keys::kRestaurantLevel, 0) < 0;
  // A stored level past the cycle table reads as the highest level.
  currentLevel = static_cast<int>(
      RestaurantLevelIndex(world(), restaurantInfo->delayTimerRestaurant().size()));
}

void RestaurantProfit::Start() {
  MetagameEventManager::OnUpdateFoodController().AddListener(this, &RestaurantProfit::ProfitUpdate);
  ProfitUpdate();
  buttonRestaurantProfit->SetActive(false);
}

// Multiplies the first currentLevel factors: with factors 1.5 and 2, level 1 gives 1.5 and level 2
// gives 3. Level 0 multiplies nothing and gives 1. A level equal to the table's size is valid,
// because the loop reads only indices below it.
float RestaurantProfit::LevelFactor() const {
  const std::vector<float>& factors = restaurantInfo->levelXRestaurant();
  float product = 1;
  if (storedBelowZero_ || currentLevel < 0 || currentLevel > static_cast<int>(factors.size())) {
    world().log().Error("Incorrect intelligence level.");
    return product;
  }
  for (int i = 0; i < currentLevel; ++i) product *= factors[static_cast<std::size_t>(i)];
  return product;
}

// Dishes whose stored status is exactly 1 multiply in; with none bought the factor stays 1, so the
// base profit is not wiped out.
float RestaurantProfit::DishFactor() const {
  const eng::SettingsStore& store = world().store();
  float product = 1;
  for (const FoodInfoRef& food : foodInfo)
    if (store.GetInt(DishKey(*food), 0) == 1) product *= static_cast<float>(food->profit());
  return product;
}

void RestaurantProfit::ProfitUpdate() {
  eng::SettingsStore& store = world().store();
  // Returns before rewardProfit and the stored income are touched; only the two labels change.
  if (store.GetInt(keys::kRestaurantLevel, 0) == 0) {
    profitCoinText->setText("0 / 1min");
    profitCoinUIText->setText("0 / 1min");
    return;
  }
  // Each factor counts by its whole part: a level factor of 1.5 counts as 1.
  rewardProfit = eng::BigAmount(restaurantInfo->startProfit()) *
                 eng::BigAmount::FromDouble(std::trunc(LevelFactor())) *
                 eng::BigAmount::FromDouble(std::trunc(DishFactor()));
  // The cycle length of the level read at creation.
  const float delay =
      restaurantInfo->delayTimerRestaurant().at(static_cast<std::size_t>(currentLevel));
  const std::string cycle =
      NumberFormatter::FormatBigNumber(rewardProfit) + " / " + eng::FloatText(delay) + "s";
  profitCoinText->setText(cycle);
  profitCoinUIText->setText(cycle);
  profitButtonText->setText(NumberFormatter::FormatBigNumber(rewardProfit));
  store.SetString(keys::kRestaurantIncomePerMinute, rewardProfit.ToString());
  store.Save();
}

void RestaurantProfit::GetProfitButton() {
  // The balance is written before the event goes out, so a listener reading it finds the new sum.
  BankData::SetCrystals(BankData::GetCrystals() + rewardProfit);
  GlobalEventManager::SendCrystalsUpdated();
  buttonRestaurantProfit->SetActive(false);
  sliderRestaurantProfit->SetActive(true);
}

}  // namespace game
