#pragma once
// The restaurant's profit cycle: a bar fills over the cycle length of the restaurant level;
// when it is full the collect button shows and the bar's object goes. Time passes while the
// game is closed: the state is saved with the local time and caught up at the next start.
// The component sits on the bar's object.

#include "engine/core/component.hpp"
#include "game/restaurant/restaurant_info.hpp"

namespace eng {
class Slider;
}

namespace game {

class TimerRestProfit : public eng::Component {
  LK_COMPONENT(TimerRestProfit)
  LK_FIELDS(restaurantInfo, buttonRestaurantProfit, sliderInventory, delay, timer, isTimerRunning)

 public:
  RestaurantInfoRef restaurantInfo;
  eng::Ref<eng::GameObject> buttonRestaurantProfit;
  eng::Ref<eng::Slider> sliderInventory;

  // Starts the next cycle from 0, unless one is running.
  void StartTimer();
  void SaveTimerState();
  void InitializationTimer();

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // Leaving the scene keeps the cycle's progress, as leaving the game does.
  void OnDestroy() override;

 private:
  void LoadTimerState();

  bool started_ = false;  // the state was loaded: a save now keeps it
  float delay = 0;        // seconds of a cycle
  float timer = 0;        // seconds elapsed in the cycle
  bool isTimerRunning = true;
};

}  // namespace game
