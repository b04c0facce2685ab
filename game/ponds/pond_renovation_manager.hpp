#pragma once
// The renovation list: rebuilds its entries, shows a placeholder for every pond
// not yet bought, and lights its notification dot while a bought pond can
// afford its next step.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/common/stored_keys.hpp"

namespace eng {
class GameObject;
}

namespace game {

class PondRenovationController;

class PondRenovationManager : public eng::Component {
  LK_COMPONENT(PondRenovationManager)
  LK_FIELDS(pondPopup, pondRenovationControllers, bgFonPond, fishingArealN, buttonStatesPond_,
            notifyPoint, tutorialRenov1)

 public:
  eng::Ref<eng::GameObject> pondPopup;
  std::vector<eng::Ref<PondRenovationController>> pondRenovationControllers;
  std::vector<eng::Ref<eng::GameObject>> bgFonPond;
  std::vector<eng::Ref<eng::GameObject>> fishingArealN;
  eng::Ref<eng::GameObject> notifyPoint;
  eng::Ref<eng::GameObject> tutorialRenov1;

  void ActivePondRenovation();
  // An entry's report of a step it can afford now; any report lights the dot.
  void AddButtonState(int state) { buttonStatesPond_.push_back(state); }
  const std::vector<int>& buttonStatesPond() const { return buttonStatesPond_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<int> buttonStatesPond_;
  // Read at every payout; made once rather than each time.
  const std::string firstPondLevelKey_ = keys::PondLevel(1);
};

}  // namespace game
