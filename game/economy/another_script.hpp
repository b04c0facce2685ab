#pragma once
// Adds currency from a button: 100 coins and 5 crystals per press.

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"

namespace game {

class AnotherScript : public eng::Component {
  LK_COMPONENT(AnotherScript)

 public:
  void AddValue();
  void AddCoins(const eng::BigAmount& value);
  void AddCrystals(const eng::BigAmount& value);
};

}  // namespace game
