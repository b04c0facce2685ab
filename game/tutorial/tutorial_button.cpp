/*
 * Announces a tutorial step when the stored one is lower.
 */
#include "game/tutorial/tutorial_button.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

void TutorialButton::Start() {
  currentStep_ = world().store().GetInt(keys::kTutorialStep, 0);
}

void TutorialButton::SendStepNumberTutorial(int value) {
  // Read again at each press, as the step may have advanced since Start: with 3 stored, 4 is sent
  // but 3 is not.
  currentStep_ = world().store().GetInt(keys::kTutorialStep, 0);
  if (currentStep_ < value) MetagameEventManager::SendTutorialStep(value);
}

}  // namespace game
