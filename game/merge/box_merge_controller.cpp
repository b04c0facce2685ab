/*
 * Opening the box generates items, swaps the closed box for the open one and takes the opening off
 * the timer's stock. A stored restaurant level at or above the maximum hides the box, its timer
 * and its inactive form instead.
 */
#include "game/merge/box_merge_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/restaurant_level_source.hpp"
#include "game/merge/timer_box.hpp"

namespace game {

void BoxMergeController::Start() {
  // The maximum must be read first: with the field still 0, a stored level of 0 would already hide
  // the box.
  maxLevel_ = backgroundManager->MaxLevelRestaurant();
  ActiveBoxTimer();
}

void BoxMergeController::ActiveBoxTimer() {
  if (world().store().GetInt(keys::kRestaurantLevel, 0) < maxLevel_) return;
  box->SetActive(false);
  timerBox->gameObject().SetActive(false);
  boxInactive->SetActive(false);
}

void BoxMergeController::OnPointerClick(eng::PointerEvent& /*event*/) {
  OpenBox();
}

void BoxMergeController::OpenBox() {
  gameController->GenerateFiveRandomItems();
  boxOpen->SetActive(true);
  box->SetActive(false);
  particleSystem->Play();
  timerBox->MinusCaunterBox();
  // Opening moves the tutorial on only from step 2 to 3 or from 4 to 5; at other steps no event is
  // sent.
  if (world().store().GetInt(keys::kTutorialStep, 0) == 2)
    MetagameEventManager::SendTutorialStep(3);
  if (world().store().GetInt(keys::kTutorialStep, 0) == 4)
    MetagameEventManager::SendTutorialStep(5);
}

std::optional<bool> BoxMergeController::InspectInteractable() const {
  return gameObject().activeInHierarchy();
}

}  // namespace game
