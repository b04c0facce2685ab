#include "game/tutorial/tutorial_manager.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/presentation/screen_scroll.hpp"

namespace game {

void TutorialManager::Start() {
  MetagameEventManager::OnTutorialStep().AddListener(this, &TutorialManager::TriggerStepWithDelay);
  eng::SettingsStore& store = world().store();
  if (store.GetInt(keys::kGameStarted, 0) != 1 && tutorialTap) {
    tutorialTap->SetActive(true);
    world().Destroy(*tutorialTap, kTapHintSeconds);
  }
  // Read before InitializePointers, which shows the pointer of currentStep_.
  currentStep_ = store.GetInt(keys::kTutorialStep, 0);
  InitializePointers();
}

bool TutorialManager::InList(int step) const {
  return step >= 0 && static_cast<std::size_t>(step) < pointers.size();
}

eng::GameObject* TutorialManager::PointerOf(int step) const {
  if (!InList(step)) return nullptr;
  eng::GameObject* pointer = pointers[static_cast<std::size_t>(step)].get();
  if (!pointer)
    world().log().Warning(fmt::format("TutorialManager: pointer {0} is missing.", step));
  return pointer;
}

void TutorialManager::ShowNavigation(bool shown) const {
  for (const eng::Ref<eng::GameObject>& button :
       {buttonPondMerge, buttonMenuMerge, buttonMergeMerge})
    if (button) button->SetActive(shown);
}

void TutorialManager::InitializePointers() {
  for (const eng::Ref<eng::GameObject>& pointer : pointers)
    if (pointer) pointer->SetActive(false);
  if (eng::GameObject* pointer = PointerOf(currentStep_)) pointer->SetActive(true);
  // Hidden only during the first steps: a stored step that is no step (below 0) must not leave
  // the player without a way out of the scene.
  const int stored = world().store().GetInt(keys::kTutorialStep, 0);
  ShowNavigation(stored < 0 || stored > kBoardButtonStep);
  ShowWayBack();
  CameraScrollLock();
}

void TutorialManager::ShowWayBack() const {
  if (!wayBack) return;
  const int stored = world().store().GetInt(keys::kTutorialStep, 0);
  wayBack->SetActive(stored <= 0 || stored > kBoardButtonStep);
}

void TutorialManager::TriggerStepWithDelay(int value) {
  float delay = 0;
  // currentStep_ stays 0 until the delay ends, so a second announcement within it waits the full
  // delay too. The reward flag is saved at once, ahead of the step.
  if (currentStep_ == 0) {
    delay = delayTime;
    eng::SettingsStore& store = world().store();
    store.SetInt(keys::kRewardGiven, 1);
    store.Save();
  }
  announced_ = value;
  ++pendingCount_;
  StartRoutine(CompleteAfter(delay, value));
}

eng::Routine TutorialManager::CompleteAfter(float seconds, int value) {
  if (seconds > 0) {
    co_await eng::Wait(seconds);
  } else {
    co_await eng::NextFrame();
  }
  // The last pending routine clears announced_. If steps 1 and 2 are announced during the delay,
  // the first routine lowers the count from 2 to 1 and step 2 stays recorded for an early exit.
  if (--pendingCount_ == 0) announced_.reset();
  CompleteCurrentStep(value);
}

void TutorialManager::StoreStep(int value) {
  eng::SettingsStore& store = world().store();
  store.SetInt(keys::kTutorialStep, value);
  store.Save();
}

void TutorialManager::CompleteCurrentStep(int value) {
  if (eng::GameObject* pointer = PointerOf(currentStep_)) pointer->SetActive(false);
  currentStep_ = value;
  StoreStep(value);
  if (!InList(currentStep_)) {
    world().log().Info("Tutorial completed!");
  } else if (eng::GameObject* pointer = PointerOf(currentStep_)) {
    pointer->SetActive(true);
  }
  if (world().store().GetInt(keys::kTutorialStep, 0) == kBoardButtonStep && buttonMergeMerge)
    buttonMergeMerge->SetActive(true);
  ShowWayBack();
  CameraScrollLock();
}

void TutorialManager::CameraScrollLock() {
  if (!screenScroll) return;
  // Set from the very start too, not only once a step is stored: a new game's drag waits for
  // the last step as well. A stored step that is no step (below 0) leaves the way out.
  const int stored = world().store().GetInt(keys::kTutorialStep, 0);
  screenScroll->SetScrollLock(stored >= 0 && stored < kUnlockStep);
}

void TutorialManager::ResetTutorial() {
  eng::SettingsStore& store = world().store();
  store.DeleteKey(keys::kTutorialStep);
  store.Save();
  // InitializePointers picks the pointer from currentStep_, so deleting the key alone would show
  // the old step's pointer again.
  currentStep_ = 0;
  InitializePointers();
}

void TutorialManager::OnApplicationQuit() {
  // Keeps a later OnDestroy from writing the announced step over what quitting left in the store.
  quitting_ = true;
  // Quitting ends a tutorial that has stored a step (the exit stores 100 then). A first step
  // still in its delay is kept, so the next start does not begin a tutorial whose restaurant is
  // open already.
  if (announced_ && !world().store().HasKey(keys::kTutorialStep)) StoreStep(*announced_);
}

void TutorialManager::OnDestroy() {
  // Just the store is updated; the pointers need no change while the component is going away.
  if (announced_ && !quitting_) StoreStep(*announced_);
}

}  // namespace game
