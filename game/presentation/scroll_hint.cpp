#include "game/presentation/scroll_hint.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace game {
namespace {

// The share of the hidden width that still counts as the end, so a rest a hair short of it
// shows no marker.
constexpr float kEndSlack = 0.01f;

void Show(const eng::Ref<eng::GameObject>& marker, bool shown) {
  if (marker && marker->activeSelf() != shown) marker->SetActive(shown);
}

}  // namespace

void ScrollHint::LateUpdate() {
  if (!scrollRect || !scrollRect->content) return;
  const eng::RectTransform& content = *scrollRect->content;
  const eng::Vec2 position = content.anchoredPosition();
  const eng::Vec2 size{content.rect().width, scrollRect->rectTransform().rect().width};
  // Measured again only when the content moved or either width changed.
  if (measured_ && position == lastPosition_ && size == lastSize_) return;
  measured_ = true;
  lastPosition_ = position;
  lastSize_ = size;
  const bool scrolls = size.x > size.y + 1;
  const float at = scrollRect->horizontalNormalizedPosition();
  Show(moreLeft, scrolls && at > kEndSlack);
  Show(moreRight, scrolls && at < 1 - kEndSlack);
}

}  // namespace game
