#pragma once
// The stand's production cycle: a slider fills over the cycle time, then the
// cycle's income is paid, by a tap on the collect button at pond level 0 and at
// once from level 1 on. The cycle runs only while the stand's working part is
// shown. A press anywhere outside the panel part that carries the timer closes
// the stand's popups.

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
class ParticleSystem;
class Slider;
class Text;
}  // namespace eng

namespace game {

class InventoryController;

class TimerAction : public eng::Component {
  LK_COMPONENT(TimerAction)
  LK_FIELDS(inventoryController, timeInventoryText, delay_, timer_, coinButton, inventoryPopup,
            inventoryStartPopup, sliderInventory, particleSystemCoin, profitText, isTimerRunning_,
            levelTimer_)

 public:
  eng::Ref<InventoryController> inventoryController;
  eng::Ref<eng::Text> timeInventoryText;
  eng::Ref<eng::GameObject> coinButton;
  eng::Ref<eng::GameObject> inventoryPopup;
  eng::Ref<eng::GameObject> inventoryStartPopup;
  eng::Ref<eng::Slider> sliderInventory;
  eng::Ref<eng::ParticleSystem> particleSystemCoin;
  eng::Ref<eng::Text> profitText;

  float delay() const { return delay_; }  // seconds of a cycle
  float timer() const { return timer_; }  // seconds of this cycle so far
  bool isTimerRunning() const { return isTimerRunning_; }
  int levelTimer() const { return levelTimer_; }  // the pond level the cycle was set up for

  void InitializationTimer();
  void StartTimer();
  void StopTimer();
  void ActiveButtonCoin(bool value);
  void ShowProfitTextAndPlayParticles();
  // The collect button at pond level 0: pays the waiting cycle and starts the
  // next one.
  void CollectCoin();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool WorkingPartShown() const;
  bool PointerOverTimer() const;
  eng::Routine WaitForParticles();

  float delay_ = 0;
  float timer_ = 0;
  bool isTimerRunning_ = true;
  int levelTimer_ = 0;
};

}  // namespace game
