#pragma once
// The closed box on the merge board: a tap drops a box's items and opens it.

#include "engine/core/component.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class GameController;
class RestaurantLevelSource;
class TimerBox;

class BoxMergeController : public eng::Component {
  LK_COMPONENT(BoxMergeController)
  LK_FIELDS(gameController, box, boxOpen, boxInactive, timerBox, particleSystem, backgroundManager,
            maxLevel_)

 public:
  eng::Ref<GameController> gameController;
  eng::Ref<eng::GameObject> box;
  eng::Ref<eng::GameObject> boxOpen;
  eng::Ref<eng::GameObject> boxInactive;
  eng::Ref<TimerBox> timerBox;
  eng::Ref<eng::ParticleSystem> particleSystem;
  eng::Ref<RestaurantLevelSource> backgroundManager;

  // Removes the box for good once the restaurant has its highest level.
  void ActiveBoxTimer();
  void OpenBox();

  bool ReceivesPointer() const override { return true; }
  void OnPointerClick(eng::PointerEvent& event) override;
  std::optional<bool> InspectInteractable() const override;

 protected:
  void Start() override;

 private:
  int maxLevel_ = 0;
};

}  // namespace game
