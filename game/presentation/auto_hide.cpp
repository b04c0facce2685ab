/*
 * Each enable cancels the pending hide and schedules a new one, so showing the object again
 * restarts the full delay.
 */
#include "game/presentation/auto_hide.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void AutoHide::OnEnable() {
  CancelInvoke();
  eng::Ref<eng::GameObject> self(gameObject());
  Invoke(
      [self] {
        if (self) self->SetActive(false);
      },
      seconds);
}

}  // namespace game
