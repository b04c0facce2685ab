/*
 * Each time the object is enabled it bounces, waits, then hides itself and restarts the box
 * countdown if it is idle. With the default delay it stays open about two seconds: one from Invoke
 * and one from the routine.
 */
#include "game/merge/box_open_activator.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/restaurant_level_source.hpp"
#include "game/merge/timer_box.hpp"
#include "game/presentation/bounce_animation.hpp"

namespace game {

void BoxOpenActivator::Start() {
  maxLevelRestaurant_ = backgroundManager->MaxLevelRestaurant();
}

void BoxOpenActivator::OnEnable() {
  bounceAnimation->setEnabled(true);
  Invoke([this] { ActivateObject(); }, 1);
}

void BoxOpenActivator::ActivateObject() {
  StartRoutine(DeactivateAfterDelay());
}

eng::Routine BoxOpenActivator::DeactivateAfterDelay() {
  co_await eng::Wait(timeToDeactivate);
  gameObject().SetActive(false);
  // At the maximum level the object still closes, but the timer is left untouched.
  if (world().store().GetInt(keys::kRestaurantLevel, 0) >= maxLevelRestaurant_) co_return;
  timerBox->UpdateStateBox();
  particleSystem->Play();
  // A countdown already in progress keeps its remaining time.
  if (!timerBox->isRunning()) timerBox->StartTimer();
  timerBox->UpdateTimerText();
}

}  // namespace game
