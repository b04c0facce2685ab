#pragma once
// A test component: logs the income that a row of bonus multipliers gives, one
// step a frame.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"

namespace game {

class BonusMultiplier : public eng::Component {
  LK_COMPONENT(BonusMultiplier)
  LK_FIELDS(XBonus, counter_, roundedY, currentResult_)

 public:
  std::vector<int> XBonus{2, 4, 6, 2, 8, 10, 12, 24};
  eng::BigAmount roundedY = 20;

 protected:
  void Start() override;
  void Update() override;

 private:
  int counter_ = 1;
  eng::BigAmount currentResult_;
};

}  // namespace game
