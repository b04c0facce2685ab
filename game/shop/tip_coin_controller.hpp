#pragma once
// A tip coin lying at a waiting spot. It works out its first amount when it is made, shows its
// amount in short form, grows with every further tip at its spot, and pays it when tapped: the
// burst plays, the coins rise, "+amount" floats up, the coin hides and is removed 0.5 s later.
// A coin paid is no longer stored.

#include "engine/data/big_amount.hpp"
#include "game/shop/tip_coin_core.hpp"

namespace game {

class TipCoinController : public TipCoinCore {
  LK_COMPONENT(TipCoinController)

 public:
  void SetReward(const eng::BigAmount& amount);

 protected:
  void Awake() override;
  void LeaveOncePaid() override;
};

}  // namespace game
