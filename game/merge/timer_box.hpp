#pragma once
// The box countdown on the merge board: every 180 seconds a box, at most three in stock; the
// boxes stop coming from restaurant level 4 on. It is kept across scene loads and counts at the
// ponds too; the board's clock, stock and box pictures are its view, handed to it each time the
// restaurant is built and left empty elsewhere. The countdown is saved at a scene switch and when
// the game is paused or quits; time away only shortens it.

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "game/presentation/saved_on_scene_switch.hpp"

namespace eng {
class ParticleSystem;
class Text;
}  // namespace eng

namespace game {

class TimerBox : public eng::Component, public SavedOnSceneSwitch {
  LK_COMPONENT(TimerBox)
  LK_FIELDS(startTime, cauntMaxBox, levelRest, currentTime_, isRunning_, caunterBoxMerge_,
            timerText, caunterBoxText, timerBG, maxBG, box, boxInactive, particleSystemBox,
            countdownView)

 public:
  // The single countdown of the current world, or null.
  static TimerBox* Instance();

  float startTime = 180;
  int cauntMaxBox = 3;
  int levelRest = 4;

  float currentTime() const { return currentTime_; }  // seconds left
  bool isRunning() const { return isRunning_; }
  int caunterBoxMerge() const { return caunterBoxMerge_; }  // boxes in stock
  eng::Ref<eng::Text> timerText;
  eng::Ref<eng::Text> caunterBoxText;
  eng::Ref<eng::GameObject> timerBG;
  eng::Ref<eng::GameObject> maxBG;
  eng::Ref<eng::GameObject> box;
  eng::Ref<eng::GameObject> boxInactive;
  eng::Ref<eng::ParticleSystem> particleSystemBox;
  // The clock's panel on the board: shown while the countdown's own object is active.
  eng::Ref<eng::GameObject> countdownView;

  // Brings a newly built view up to the countdown's state.
  void RefreshView();

  void MinusCaunterBox();
  void StartTimer();
  void StopTimer() { isRunning_ = false; }
  void UpdateStateBox();
  void LoadTimer();
  void SaveTimer();
  void SaveForSceneSwitch() override { SaveTimer(); }
  void ResetSavedTimer();
  void UpdateTimerText();

  std::optional<std::string> InspectText() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void ShowStockText();
  void StopWhenFull();
  bool duplicate_ = false;  // a second countdown, removing itself

  float currentTime_ = 0;
  bool isRunning_ = false;
  int caunterBoxMerge_ = 0;
};

}  // namespace game
