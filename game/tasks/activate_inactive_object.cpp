/*
 * Walks the list in order and shows one hidden object per call; empty references are skipped, and
 * a list with nothing hidden is left unchanged.
 */
#include "game/tasks/activate_inactive_object.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void ActivateInactiveObject::ActivateFirstInactiveObject() {
  for (const eng::Ref<eng::GameObject>& object : objectsTasks) {
    if (object && !object->activeSelf()) {
      object->SetActive(true);
      return;
    }
  }
}

}  // namespace game
