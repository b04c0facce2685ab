#pragma once
// A second box countdown without a clock: it keeps the same stock while the restaurant is open
// and counts the boxes earned while the game was closed. Beside the board's own countdown
// (TimerBox) it leaves the counting and saving to that one, so that a box is neither earned
// twice nor brought back by a stale copy of the stock; it still adds the boxes earned away.
// Both scenes have one: its marker is on the board's countdown, or on the ponds' Restaurant
// button.

#include "engine/core/component.hpp"

namespace game {

class TimerBoxDuplicate : public eng::Component {
  LK_COMPONENT(TimerBoxDuplicate)
  LK_FIELDS(startTime, cauntMaxBox, levelRest, currentTime_, isRunning_, caunterBoxMerge_,
            buttonUpgrade)

 public:
  float startTime = 180;
  int cauntMaxBox = 3;
  int levelRest = 4;

  float currentTime() const { return currentTime_; }  // seconds left
  bool isRunning() const { return isRunning_; }
  int caunterBoxMerge() const { return caunterBoxMerge_; }  // boxes in stock
  eng::Ref<eng::GameObject> buttonUpgrade;                  // shown while the stock is not empty

  void MinusCaunterBox();
  void StartTimer();
  void StopTimer() { isRunning_ = false; }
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
  // The board's countdown lives in this world and counts for both.
  bool BoardCountsDown() const;
  void SaveStock();
  int restaurantLevel() const;

  float currentTime_ = 0;
  bool isRunning_ = false;
  int caunterBoxMerge_ = 0;
};

}  // namespace game
