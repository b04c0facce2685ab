#pragma once
// Shows both balances and turns every rise of a shown balance into notifications: a coin rise
// goes out as gained coins, then to the collection tasks; a crystal rise to the tasks alone.

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"

namespace eng {
class Text;
}

namespace game {

class ScalingText;

class BankUI : public eng::Component {
  LK_COMPONENT(BankUI)
  LK_FIELDS(coinsText, scalingCoinsText, crystalsText, scalingCrystalsText, previousCoins_,
            previousCrystals_)

 public:
  eng::Ref<eng::Text> coinsText;
  eng::Ref<ScalingText> scalingCoinsText;
  eng::Ref<eng::Text> crystalsText;
  eng::Ref<ScalingText> scalingCrystalsText;

  void UpdateCoinsText();
  void UpdateCrystalsText();

 protected:
  void Start() override;

 private:
  eng::BigAmount previousCoins_;
  eng::BigAmount previousCrystals_;
};

}  // namespace game
