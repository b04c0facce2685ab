#include "game/economy/bank_data.hpp"

#include "engine/core/world.hpp"
#include "game/economy/stored_amount.hpp"

namespace game {
namespace {
constexpr const char* kCoinKey = "COIN";
constexpr const char* kCrystalKey = "CRYSTAL";
}  // namespace

eng::BigAmount BankData::GetCoins() {
  return ReadAmount(kCoinKey, "0");
}

void BankData::SetCoins(const eng::BigAmount& coins) {
  WriteAmountAndSave(kCoinKey, coins);
}

eng::BigAmount BankData::GetCrystals() {
  return ReadAmount(kCrystalKey, "0");
}

void BankData::SetCrystals(const eng::BigAmount& crystals) {
  WriteAmountAndSave(kCrystalKey, crystals);
}

}  // namespace game
