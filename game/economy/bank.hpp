#pragma once
// The older integer bank: whole-number add and spend on the same two balances, read and
// written through BankData so that both banks always agree.

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"

namespace eng {
class Text;
}

namespace game {

class ScalingText;

class Bank : public eng::Component {
  LK_COMPONENT(Bank)
  LK_FIELDS(coinsText, crystalsText, scalingCoinsText, scalingCrystalsText)

 public:
  eng::Ref<eng::Text> coinsText;
  eng::Ref<eng::Text> crystalsText;
  eng::Ref<ScalingText> scalingCoinsText;
  eng::Ref<ScalingText> scalingCrystalsText;

  void AddCoins(std::int32_t amount);
  void SpendCoins(std::int32_t amount);
  void AddCrystals(std::int32_t amount);
  void SpendCrystals(std::int32_t amount);

  // Up to two rounded decimals and "k", "m", "b": 1234 -> "1.23k", 999999 -> "1000k".
  static std::string FormatBigNumber(std::int32_t number);

 protected:
  void Start() override;

 private:
  void ShowCoins();
  void ShowCrystals();
};

}  // namespace game
