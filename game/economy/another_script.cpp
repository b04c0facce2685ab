/*
 * Raises a balance by reading the stored amount, writing back the sum and only then announcing it,
 * because listeners such as BankUI re-read the balance when told.
 */
#include "game/economy/another_script.hpp"

#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"

namespace game {

void AnotherScript::AddValue() {
  AddCoins(100);
  AddCrystals(5);
}

void AnotherScript::AddCoins(const eng::BigAmount& value) {
  BankData::SetCoins(BankData::GetCoins() + value);
  GlobalEventManager::SendCoinsUpdated();
}

void AnotherScript::AddCrystals(const eng::BigAmount& value) {
  BankData::SetCrystals(BankData::GetCrystals() + value);
  GlobalEventManager::SendCrystalsUpdated();
}

}  // namespace game
