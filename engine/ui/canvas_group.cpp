#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"

namespace eng {

void CanvasGroup::InspectFields(Inspector& inspector) const {
  inspector.Field("alpha", alpha_);
  inspector.Field("interactable", interactable);
  inspector.Field("blocksRaycasts", blocksRaycasts);
}

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (group->isActiveAndEnabled() && !group->interactable) return false;
    }
  }
  return true;
}

}  // namespace eng
