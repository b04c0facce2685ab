#pragma once
// A label kept over a world object: after every frame's updates it sits on the screen point of
// the target's position plus `offset`, in the rectangle of the canvas above it. A point behind
// the camera leaves it where it was.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Camera;
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class TextAboveObject : public eng::Component {
  LK_COMPONENT(TextAboveObject)
  LK_FIELDS(target, offset, mainCamera_, rectTransform_, parentCanvas_)

 public:
  eng::Ref<eng::GameObject> target;
  eng::Vec3 offset{0, 2, 0};

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  eng::Ref<eng::Camera> mainCamera_;
  eng::Ref<eng::RectTransform> rectTransform_;
  eng::Ref<eng::RectTransform> parentCanvas_;  // the rectangle of the nearest canvas above
};

}  // namespace game
