#include "game/economy/popup_remove.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void PopupRemove::OnEnable() {
  // The wait dies with the object's activity, so showing it again starts a fresh one.
  StartRoutine(HideAfterDelay());
}

eng::Routine PopupRemove::HideAfterDelay() {
  co_await eng::Wait(delayTimer / 1000.0);
  gameObject().SetActive(false);
}

}  // namespace game
