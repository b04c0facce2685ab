#include "game/restaurant/restaurant_background_manager.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/box_merge_controller.hpp"
#include "game/merge/slider_level_merge.hpp"
#include "game/ponds/game_manager_pond.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/restaurant/background_controller.hpp"
#include "game/restaurant/restaurant_manager.hpp"

namespace game {

void RestaurantBackgroundManager::Start() {
  if (signBoard) signScale_ = signBoard->transform().localScale();
  GlobalEventManager::OnChangeObjectsRestaurant().AddListener(
      this, &RestaurantBackgroundManager::VerificationChangeGround);
  // A save left between a level rise and its tutorial step (a crash in the celebration) moves
  // on too, once the tutorial listens.
  if (world().store().GetInt(keys::kRestaurantLevel, 0) >= 1) StartRoutine(TutorialAfterRise());
}

eng::Routine RestaurantBackgroundManager::TutorialAfterRise() {
  co_await eng::NextFrame();
  MoveTutorialOn();
}

void RestaurantBackgroundManager::MoveTutorialOn() const {
  // Boxes opened early can raise the level before the step that asks for it: every step from
  // the first piece on the track to the last one leads on to the new room.
  const int step = world().store().GetInt(keys::kTutorialStep, 0);
  if (step >= kFirstPieceStep && step <= kLevelStep) MetagameEventManager::SendTutorialStep(6);
}

// Compares with `cauntGroundM`, so the caller loads that first. One family not above the level
// ends the check: at level 2, decor 2 and 5 give 2, while 3 and 5 give 5. An empty list gives 0.
int RestaurantBackgroundManager::CheckValue() const {
  const eng::SettingsStore& store = world().store();
  int highest = 0;
  for (const GameResourcesRef& family : gameResources) {
    const int decor = store.GetInt(keys::FamilyRestaurantLevel(EnumName(family->itemType)), 0);
    if (decor <= cauntGroundM) return cauntGroundM;
    highest = std::max(highest, decor);
  }
  return highest;
}

void RestaurantBackgroundManager::VerificationChangeGround(ItemType /*value*/) {
  eng::SettingsStore& store = world().store();
  cauntGroundM = store.GetInt(keys::kRestaurantLevel, 0);
  if (cauntGroundM >= CheckValue()) return;
  // One level at a time, however far ahead the decor is: from 2, a check result of 5 still gives
  // 3, within the maximum.
  cauntGroundM = std::min(cauntGroundM + 1, maxLevelRestaurant);
  store.SetInt(keys::kRestaurantLevel, cauntGroundM);
  // Nothing checks the level again at start, so a rise lost in a crash would be lost for good.
  store.Save();
  StartRoutine(Celebration());
}

eng::Routine RestaurantBackgroundManager::Celebration() {
  sliderLevelMerge->UpdateSliderValue();
  co_await eng::Wait(0.5);
  sliderLevelMerge->MoveStarSlider();
  SoundManager::Play(FxTypes::GAMEWIN);
  co_await eng::Wait(1.3);
  eng::Tweens::KillTweensOf(*signBoard);
  signBoard->transform().setLocalScale({0, 0, 0});
  eng::Tweens::Scale(signBoard->transform(), signScale_, 0.4f).SetEase(eng::Ease::OutBack);
  co_await eng::Wait(0.5);
  particleSystemCoin->Play();
  boxMergeController->ActiveBoxTimer();
  for (const eng::Ref<BackgroundController>& floor : backgroundControllers) floor->ActiveGround();
  MoveTutorialOn();
  if (restaurantManager) restaurantManager->StartRestaurant();
}

void RestaurantBackgroundManager::OpenMenu(int value) {
  GameManagerPond::menuState() = value;
}

}  // namespace game
