/*
 * Fills one dish card from its record and decides from the settings store and the crystal balance
 * whether the dish can be bought. A refresh reads the stored state again, so the store, not the
 * fields, is what counts. A purchase writes the store, refreshes this card and then sends the
 * event on which FoodManager refreshes all its cards.
 */
#include "game/restaurant/food_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/common/required_record.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/food_manager.hpp"

namespace game {

void FoodController::Awake() {
  idFood = Required(foodInfo).id();
}

void FoodController::Start() {
  ReadRecord();
  InitializationFood();
}

void FoodController::ReadRecord() {
  // A filled key marks the record as read, so later calls return here.
  if (!namePrefFood.empty()) return;
  idFood = Required(foodInfo).id();
  namePrefFood = DishKey(*foodInfo);
  eng::SettingsStore& store = world().store();
  if (store.HasKey(namePrefFood)) {
    statusFood = store.GetInt(namePrefFood);
  } else {
    store.SetInt(namePrefFood, 0);
    store.Save();
  }
}

void FoodController::InitializationFood() {
  ReadRecord();
  const FoodInfo& info = *foodInfo;
  xCurrentText->setText("x" + std::to_string(info.profit()));
  levelRest->setText(std::to_string(info.levelRestr()));
  foodSprite->sprite = info.spriteFood();
  foodName->setText(ShownFoodName(info._foodName));
  pondName->setText("Open " + std::string(EnumName(info._arealName)));
  ButtonFoodActive();
}

void FoodController::ButtonFoodActive() {
  const FoodInfo& info = *foodInfo;
  const eng::SettingsStore& store = world().store();
  statusFood = store.GetInt(namePrefFood, 0);
  const int level = store.GetInt(keys::kRestaurantLevel, 0);
  const int pond = store.GetInt(keys::PondOpen(info.levelPand()), 0);
  // A bought dish needs only its requirements hidden and its button off; icons and price are left
  // as they were.
  if (statusFood == 1) {
    neededBlock->SetActive(false);
    foodPurchaseButton->setInteractable(false);
    return;
  }
  neededBlock->SetActive(true);
  if (IsAffordableFood() && pond == 1 && level >= info.levelRestr()) {
    foodPurchaseButton->setInteractable(true);
    spriteButton->sprite = _imageBuy;
    // Reported for the menu's notify mark; dish 1 is left out so that it never lights it.
    // FoodManager empties the list before it refreshes the cards.
    if (idFood != 1) AddButtonState(1);
  } else {
    foodPurchaseButton->setInteractable(false);
    spriteButton->sprite = _imageNot;
  }
  // Reaching the level is enough: a dish needing 3 shows iconStar at 3 and iconStarGs at 2.
  starIcon->sprite = level < info.levelRestr() ? info.iconStarGs() : info.iconStar();
  fishIcon->sprite = pond == 1 ? info.iconFish() : info.iconFishGs();
  priceFoodButtonText->setText(idFood == 1 ? "FREE"
                                           : NumberFormatter::FormatBigNumber(info.priceFood()));
}

bool FoodController::IsAffordableFood() {
  const eng::BigAmount balance = BankData::GetCrystals();
  foodCrystals = foodInfo->priceFood();
  // A balance equal to the price is enough.
  return foodCrystals <= balance;
}

void FoodController::AddButtonState(int state) {
  foodManager->buttonStates.push_back(state);
}

void FoodController::PurchaseFood() {
  ReadRecord();
  BankData::SetCrystals(BankData::GetCrystals() - foodInfo->priceFood());
  GlobalEventManager::SendCrystalsUpdated();
  eng::SettingsStore& store = world().store();
  // Must come before ButtonFoodActive, which reads the bought flag back from the store.
  store.SetInt(namePrefFood, 1);
  store.Save();
  ButtonFoodActive();
  // The balance has dropped, so other cards may no longer be affordable and need a refresh too.
  MetagameEventManager::SenUpdateFoodController();
  screenScroll->MoveCamera(1);
}

}  // namespace game
