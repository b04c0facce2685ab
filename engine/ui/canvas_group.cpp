#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"

namespace eng {

void CanvasGroup::InspectFields(Inspector& inspector) const {
  inspector.Field("alpha", alpha_);
  inspector.Field("interactable", interactable);
  inspector.Field("blocksRaycasts", blocksRaycasts);
}

bool ForbidsInteraction(const GameObject& object) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const auto* group = dynamic_cast<const CanvasGroup*>(&object.component(i));
    if (group && group->isActiveAndEnabled() && !group->interactable) return true;
  }
  return false;
}

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (ForbidsInteraction(*o)) return false;
  }
  return true;
}

}  // namespace eng
