/*
 * Finds or adds an object's RectTransform and caches the pointer against the object's component
 * stamp.
 */
#include "engine/ui/ui_behaviour.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

RectTransform& EnsureRectTransform(GameObject& object) {
  if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

RectTransform& UiBehaviour::rectTransform() const {
  GameObject& object = gameObject();
  if (!rect_ || rectStamp_ != object.componentStamp()) {
    rect_ = &EnsureRectTransform(object);
    // Read after EnsureRectTransform, which may just have added a component; an earlier stamp
    // could be out of date already.
    rectStamp_ = object.componentStamp();
  }
  return *rect_;
}

void UiBehaviour::Awake() {
  EnsureRectTransform(gameObject()).MarkLayoutDirty();
}

}  // namespace eng
