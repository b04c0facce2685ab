#pragma once
// The two balances live only in the store; this is the one place that reads and writes them.

#include "engine/data/big_amount.hpp"

namespace game {

class BankData {
 public:
  // Strict parse of the stored text (absent reads as "0"); a malformed text throws.
  static eng::BigAmount GetCoins();
  static void ReadCoins(eng::BigAmount& out);         // the same into `out`, reusing its storage
  static void SetCoins(const eng::BigAmount& coins);  // writes and saves
  static eng::BigAmount GetCrystals();
  static void SetCrystals(const eng::BigAmount& crystals);
};

}  // namespace game
