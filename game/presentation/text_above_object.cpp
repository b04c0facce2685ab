#include "game/presentation/text_above_object.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void TextAboveObject::Start() {
  mainCamera_ = eng::Camera::Main(world());
  rectTransform_ = GetComponent<eng::RectTransform>();
  for (eng::GameObject* o = gameObject().parent(); o; o = o->parent()) {
    if (o->GetComponent<eng::Canvas>()) {
      parentCanvas_ = o->GetComponent<eng::RectTransform>();
      break;
    }
  }
  // Every canvas of this engine is drawn over the screen in screen points, which is what the
  // projection gives; without one there is nothing to place the label in.
  if (!parentCanvas_) world().log().Warning("TextAboveObject: no canvas above the label.");
}

void TextAboveObject::LateUpdate() {
  if (!target || !mainCamera_ || !parentCanvas_) return;
  const eng::Vec3 screen = mainCamera_->WorldToScreenPoint(target->transform().position() + offset);
  if (screen.z <= 0) return;
  eng::Vec2 local;
  if (!parentCanvas_->ScreenPointToLocalPoint(screen.xy(), local)) return;
  transform().setLocalPosition({local.x, local.y, 0});
}

}  // namespace game
