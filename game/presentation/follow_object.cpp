/*
 * Each frame the target's position plus offset is projected through the main camera, which is
 * looked up once in Start.
 */
#include "game/presentation/follow_object.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void FollowObject::Start() {
  rectTransform = GetComponent<eng::RectTransform>();
  mainCamera = eng::Camera::Main(world());
}

void FollowObject::Update() {
  if (!target || !mainCamera) return;
  const eng::Vec3 screen = mainCamera->WorldToScreenPoint(target->transform().position() + offset);
  // A point behind the camera has no usable projection, so the element keeps its last position.
  if (screen.z > 0) transform().setPosition({screen.x, screen.y, 0});
}

}  // namespace game
