#pragma once
// A tip coin lying beside a dining table. It works out its amount when it is made (a tenth of the
// stands' mean income per minute, no minimum), shows it in short form, takes in the coins merged
// into it, and pays its amount when tapped: the burst plays, the coins rise, "+amount" floats
// up, the coin leaves the restaurant's list, hides, and is removed 0.5 s later.

#include "engine/core/inspector.hpp"
#include "engine/data/big_amount.hpp"
#include "game/shop/tip_coin_core.hpp"

namespace game {

class RestaurantManager;

class TipCoinControllerRest : public TipCoinCore {
  LK_COMPONENT(TipCoinControllerRest)

 public:
  void SetReward(const eng::BigAmount& amount) { SetAmount(amount); }
  using TipCoinCore::UpdateTipText;
  // A coin the restaurant made again from one it had removed: a new amount, shown, unpaid.
  void Renew();

  void InspectFields(eng::Inspector& inspector) const override {
    TipCoinCore::InspectFields(inspector);
    inspector.Field("manager", manager);
  }

 protected:
  void Awake() override;
  void Start() override;
  void LeaveOncePaid() override;

 private:
  void WorkOutAmount();

  eng::Ref<RestaurantManager> manager;  // the scene's, looked up when the coin is made
};

}  // namespace game
