#pragma once
// A second box countdown without a clock: it keeps the same stock while the restaurant is open
// and counts the boxes earned while the game was closed.

#include "engine/core/component.hpp"

namespace game {

class TimerBoxDuplicate : public eng::Component {
  LK_COMPONENT(TimerBoxDuplicate)
  LK_FIELDS(startTime, cauntMaxBox, levelRest, currentTime, isRunning, caunterBoxMerge,
            buttonUpgrade)

 public:
  float startTime = 180;
  int cauntMaxBox = 3;
  int levelRest = 4;
  float currentTime = 0;
  bool isRunning = false;
  int caunterBoxMerge = 0;
  eng::Ref<eng::GameObject> buttonUpgrade;  // shown while the stock is not empty

  void MinusCaunterBox();
  void StartTimer();
  void StopTimer() { isRunning = false; }
  void StateButtonUpgrade();
  void SaveTimer();
  void LoadTimer();

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void AddBoxesEarnedAway();
  void SaveStock();
  int restaurantLevel() const;
};

}  // namespace game
