#pragma once
// Refreshes the buy markers of every pond when OnActiveArea is sent.

#include <vector>

#include "engine/core/component.hpp"

namespace game {

class FishingArealController;

class FishingArealManager : public eng::Component {
  LK_COMPONENT(FishingArealManager)
  LK_FIELDS(fishingArealController)

 public:
  std::vector<eng::Ref<FishingArealController>> fishingArealController;

  void ActiveFishingAreaButton();

 protected:
  void Start() override;
};

}  // namespace game
