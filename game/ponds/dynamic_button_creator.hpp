#pragma once
// A test component: puts one copy of a panel template over its own object on
// the screen.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace game {

class DynamicButtonCreator : public eng::Component {
  LK_COMPONENT(DynamicButtonCreator)
  LK_FIELDS(canvas, inventoryPrefab, mainCamera, buttonOffset, createdInventory_)

 public:
  eng::Ref<eng::GameObject> canvas;
  std::string inventoryPrefab;  // template path
  eng::Ref<eng::Camera> mainCamera;
  eng::Vec2 buttonOffset{0, 0};

  bool ReceivesPointer() const override { return true; }
  void OnPointerClick(eng::PointerEvent& /*event*/) override {}

 protected:
  void Start() override;

 private:
  eng::Ref<eng::GameObject> createdInventory_;
};

}  // namespace game
