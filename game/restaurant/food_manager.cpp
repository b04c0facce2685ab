/*
 * Binds one full refresh of the dish cards to five events, then runs it once so the menu is right
 * before any of them fires. Each refresh empties the shared buttonStates, lets the cards run in
 * order, and sets the notify mark by whether anything was put in it.
 */
#include "game/restaurant/food_manager.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/restaurant/food_controller.hpp"

namespace game {

void FoodManager::Start() {
  MetagameEventManager::OnUpdateFoodController().AddListener(this,
                                                             &FoodManager::ActiveFoodController);
  MetagameEventManager::OnUpdatePondRenovation().AddListener(this,
                                                             &FoodManager::ActiveFoodController);
  MetagameEventManager::OnActiveArea().AddListener(this, &FoodManager::ActiveFoodController);
  // The prices are paid in coins and crystals: the list follows both balances.
  GlobalEventManager::OnCoinsUpdated().AddListener(this, &FoodManager::ActiveFoodController);
  GlobalEventManager::OnCrystalsUpdated().AddListener(this, &FoodManager::ActiveFoodController);
  // Read only here: a step of 9 or more swaps the titles, while 8 still leaves them as the scene
  // has them.
  if (world().store().GetInt(keys::kTutorialStep, 0) > 8) {
    profitTitleStart->SetActive(false);
    profitTitle->SetActive(true);
  }
  ActiveFoodController();
}

void FoodManager::ActiveFoodController() {
  buttonStates.clear();
  for (const eng::Ref<FoodController>& card : foodController) card->InitializationFood();
  // At level 0 the mark is left as it was, not hidden.
  if (world().store().GetInt(keys::kRestaurantLevel, 0) > 0)
    notifyPoint->SetActive(!buttonStates.empty());
}

}  // namespace game
