#pragma once
// Leads a new player through the first actions, one numbered step at a time, stored under
// "TutorialStep" (absent or 0 on a new game, 1 to 10 while it lasts, 100 once it is over).
// Each step shows the pointer of its number at the control to use next; the parts of the game
// announce with OnTutorialStep that the player did what the step asked, and the manager stores
// the new step (1.5 s later the first time, in the next frame afterwards) and moves the pointer.
// The three navigation buttons stay hidden until a start past step 6 (the board's button
// already when 6 is stored); below step 10 the camera's drag is locked, from the start on. The
// stored step is never compared with the announced one: the senders check it before they send.
//
// A step announced but not yet stored when the scene goes away is stored then, so a scene
// switch in the delay loses nothing. A stored step outside the pointer list shows no pointer.

#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/flow/routine.hpp"
#include "game/economy/tutorial_steps.hpp"

namespace game {

class ScreenScroll;

class TutorialManager : public eng::Component {
  LK_COMPONENT(TutorialManager)
  LK_FIELDS(tutorialTap, pointers, buttonPondMerge, buttonMenuMerge, buttonMergeMerge, wayBack,
            screenScroll, currentStep_, delayTime)

 public:
  static constexpr int kFinishedStep = 100;  // what quitting during the tutorial stores
  static constexpr int kUnlockStep = kTutorialCameraFreedStep;
  static constexpr int kBoardButtonStep = 6;
  static constexpr float kTapHintSeconds = 2.5f;

  eng::Ref<eng::GameObject> tutorialTap;  // where to tap, on a new game only
  std::vector<eng::Ref<eng::GameObject>> pointers;
  eng::Ref<eng::GameObject> buttonPondMerge;
  eng::Ref<eng::GameObject> buttonMenuMerge;
  eng::Ref<eng::GameObject> buttonMergeMerge;
  // The button back to the other scene where the scene has one: hidden only while the steps
  // lead the player on here (1 to 6), so a player who came before the first step can go back.
  eng::Ref<eng::GameObject> wayBack;
  eng::Ref<ScreenScroll> screenScroll;
  float delayTime = 1.5f;  // before the first step is stored

  int currentStep() const { return currentStep_; }

  // Listener of OnTutorialStep.
  void TriggerStepWithDelay(int value);
  void CompleteCurrentStep(int value);
  void InitializePointers();
  void CameraScrollLock();
  // Starts the tutorial again from a new game's step. Nothing in the game calls it.
  void ResetTutorial();

 protected:
  void Start() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  eng::Routine CompleteAfter(float seconds, int value);
  bool InList(int step) const;
  // The pointer of `step`, or null when the list has none there (a missing one is logged).
  eng::GameObject* PointerOf(int step) const;
  void ShowNavigation(bool shown) const;
  void ShowWayBack() const;
  void StoreStep(int value);

  int currentStep_ = 0;
  std::optional<int> announced_;  // the last step announced and not yet stored
  int pendingCount_ = 0;
  bool quitting_ = false;
};

}  // namespace game
