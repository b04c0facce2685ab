/*
 * Keeps no copy of a balance: each getter goes to the store and each setter saves at once. Setters
 * send no event, so the caller announces the change through GlobalEventManager afterwards.
 */
#include "game/economy/bank_data.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/stored_amount.hpp"

namespace game {

eng::BigAmount BankData::GetCoins() {
  return ReadAmount(keys::kCoins, "0");
}

void BankData::ReadCoins(eng::BigAmount& out) {
  ReadAmount(keys::kCoins, "0", out);
}

void BankData::SetCoins(const eng::BigAmount& coins) {
  WriteAmountAndSave(keys::kCoins, coins);
}

eng::BigAmount BankData::GetCrystals() {
  return ReadAmount(keys::kCrystals, "0");
}

void BankData::SetCrystals(const eng::BigAmount& crystals) {
  WriteAmountAndSave(keys::kCrystals, crystals);
}

}  // namespace game
