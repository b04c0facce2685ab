/*
 * Sells a closed pond: the popup event opens the panel whose pond id matches, and the purchase
 * starts the stand's timer, takes the coins and sends out the change. OnEnable sets idArea_ and
 * priceArea_, which the popup and the purchase both read, so it must run before either. The pond's
 * record supplies the price and the fish icon.
 */
#include "game/ponds/inventory_start.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/timer_action.hpp"

namespace game {

const FishingAreaInfo& InventoryStart::record() const {
  // Id 0 is within the range but its entry is empty, so the null test is what rejects it; -1
  // already fails on the range.
  if (idArea_ < 0 || idArea_ >= static_cast<int>(fishingAreaInfo.size()) ||
      !fishingAreaInfo[static_cast<std::size_t>(idArea_)])
    throw std::out_of_range("InventoryStart: no pond record for id " + std::to_string(idArea_));
  return *fishingAreaInfo[static_cast<std::size_t>(idArea_)];
}

void InventoryStart::OnEnable() {
  idArea_ = inventoryController->idInventory;
  priceArea_ = eng::BigAmount::Parse(record().priceAreal());
}

void InventoryStart::Start() {
  MetagameEventManager::OnOpenStartInventoryPopup().AddListener(
      this, &InventoryStart::PopupPurchaseActive);
  // An open popup follows the balance, so BUY lights up the moment the player can pay.
  GlobalEventManager::OnCoinsUpdated().AddListener(*this, [this] {
    if (inventoryPopup && inventoryPopup->activeSelf()) UpdatePopup(priceArea_);
  });
}

void InventoryStart::PopupPurchaseActive(int value) {
  if (value != idArea_) return;
  UpdatePopup(priceArea_);
  inventoryPopup->SetActive(true);
}

void InventoryStart::UpdatePopup(const eng::BigAmount& price) {
  // A balance equal to the price is enough: 500 coins buy a pond that costs 500.
  const bool affordable = price <= BankData::GetCoins();
  startPurchase->setInteractable(affordable);
  priceAreaText->setColor(affordable ? eng::Color::White() : eng::Color::Red());
  priceAreaText->setText(NumberFormatter::FormatBigNumber(price));
  nameAreaText->setText("Pond " + std::to_string(idArea_));
  spriteRendererProducts->sprite = record().iconFish();
}

void InventoryStart::AreaPurchase() {
  eng::SettingsStore& store = world().store();
  // Only pond 1 sends the game start, and the saved flag keeps a later run from sending it again.
  if (idArea_ == 1 && store.GetInt(keys::kGameStarted) == 0) {
    GlobalEventManager::SendGameStart();
    store.SetInt(keys::kGameStarted, 1);
    store.Save();
  }
  inventoryController->ActiveStartInventory();
  timerAction->InitializationTimer();
  timerAction->StartTimer();
  // The balance is written before the events, because an open popup reads it again when the coins
  // update arrives.
  BankData::SetCoins(BankData::GetCoins() - priceArea_);
  GlobalEventManager::SendCoinsUpdated();
  MetagameEventManager::SendPurchaseFishingArea(idArea_);
  MetagameEventManager::SendActiveArea();
  MetagameEventManager::SendUpdateButtonInventory();
  MetagameEventManager::SendUpdatePurchaseInventory();
  MetagameEventManager::SenUpdatedPondRenovation();
  MetagameEventManager::SendCreativesCoin();
}

}  // namespace game
