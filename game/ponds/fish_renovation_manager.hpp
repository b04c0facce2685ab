#pragma once
// The fish list: rebuilds its entries, shows a placeholder for every pond not
// yet bought, and lights its notification dot while a shown entry can afford
// its next fish level.

#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
}

namespace game {

class FishRenovationController;

class FishRenovationManager : public eng::Component {
  LK_COMPONENT(FishRenovationManager)
  LK_FIELDS(fishPopup, fishRenovationControllers, bgFonFish, notifyPoint, fishingArealN)

 public:
  eng::Ref<eng::GameObject> fishPopup;
  std::vector<eng::Ref<FishRenovationController>> fishRenovationControllers;
  std::vector<eng::Ref<eng::GameObject>> bgFonFish;
  eng::Ref<eng::GameObject> notifyPoint;
  std::vector<eng::Ref<eng::GameObject>> fishingArealN;

  void ActiveFishRenovation();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
