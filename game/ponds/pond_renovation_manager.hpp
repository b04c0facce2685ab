#pragma once
// The renovation list: rebuilds its entries, shows a placeholder for every pond
// not yet bought, and lights its notification dot while a bought pond can
// afford its next step.

#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
}

namespace game {

class PondRenovationController;

class PondRenovationManager : public eng::Component {
  LK_COMPONENT(PondRenovationManager)
  LK_FIELDS(pondPopup, pondRenovationControllers, bgFonPond, fishingArealN, buttonStatesPond,
            notifyPoint, tutorialRenov1)

 public:
  eng::Ref<eng::GameObject> pondPopup;
  std::vector<eng::Ref<PondRenovationController>> pondRenovationControllers;
  std::vector<eng::Ref<eng::GameObject>> bgFonPond;
  std::vector<eng::Ref<eng::GameObject>> fishingArealN;
  std::vector<int> buttonStatesPond;
  eng::Ref<eng::GameObject> notifyPoint;
  eng::Ref<eng::GameObject> tutorialRenov1;

  void ActivePondRenovation();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
