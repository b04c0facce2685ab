#include "engine/ui/ui_behaviour.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

RectTransform& EnsureRectTransform(GameObject& object) {
  if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

RectTransform& UiBehaviour::rectTransform() const {
  return EnsureRectTransform(gameObject());
}

UiParts::UiParts(const GameObject& object) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    auto* part = dynamic_cast<UiBehaviour*>(&object.component(i));
    if (!part) continue;
    if (count_ < kInline) {
      inline_[count_] = part;
    } else {
      more_.push_back(part);
    }
    ++count_;
    if (!rect_ && (part->uiRoles() & kUiRect)) rect_ = static_cast<RectTransform*>(part);
  }
}

void UiBehaviour::Awake() {
  EnsureRectTransform(gameObject());
}

}  // namespace eng
