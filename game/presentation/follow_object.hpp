#pragma once
// Keeps a user-interface element on the screen point of a world object.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Camera;
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class FollowObject : public eng::Component {
  LK_COMPONENT(FollowObject)
  LK_FIELDS(target, offset, rectTransform, mainCamera)

 public:
  eng::Ref<eng::GameObject> target;
  eng::Vec3 offset{0, 0, 0};
  eng::Ref<eng::RectTransform> rectTransform;
  eng::Ref<eng::Camera> mainCamera;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
