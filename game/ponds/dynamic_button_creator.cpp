/*
 * Puts one panel over the object's screen position at start, shifted by the offset; with no camera
 * or canvas, or a panel already recorded, nothing is made.
 */
#include "game/ponds/dynamic_button_creator.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace game {

void DynamicButtonCreator::Start() {
  mainCamera = eng::Camera::Main(world());
  if (createdInventory_ || !mainCamera || !canvas) return;
  eng::GameObject& panel = world().Instantiate(inventoryPrefab, canvas.get());
  createdInventory_ = &panel;
  const eng::Vec3 screen = mainCamera->WorldToScreenPoint(transform().position());
  panel.transform().setPosition(
      {screen.x + buttonOffset.x + 5, screen.y + buttonOffset.y + 270, 0});
}

}  // namespace game
