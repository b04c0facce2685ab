#include "game/presentation/screen_scroll.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/common/instance_face.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/tutorial_steps.hpp"
#include "game/presentation/camera_drag_holder.hpp"

namespace game {

float ScreenScroll::ClampToBounds(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

void ScreenScroll::Awake() {
  // Routing must exist before the first press, or that press would not be known to have begun
  // on the user interface.
  world().Service<eng::EventSystem>();
}

void ScreenScroll::Start() {
  MetagameEventManager::OnTutorialStep().AddListener(this, &ScreenScroll::MoveCamera);
}

void ScreenScroll::MoveCamera(int value) {
  if (value == kTutorialRestaurantOpenedStep || value == kTutorialCameraFreedStep)
    StartRoutine(SmoothMoveCameraByY(kMoveStep));
}

bool ScreenScroll::CarryingMergeItem() {
  const CameraDragHolder* board = FaceOf<CameraDragHolder>();
  return board && board->HoldsCameraDrag();
}

bool ScreenScroll::PressOnTipCoin() const {
  const eng::GameObject* pressed = world().Service<eng::EventSystem>().pressedObject();
  if (!pressed) return false;
  const std::vector<CameraDragHolder*> holders = pressed->GetComponents<CameraDragHolder>();
  return std::any_of(holders.begin(), holders.end(),
                     [](const CameraDragHolder* h) { return h->HoldsCameraDrag(); });
}

eng::Vec3 ScreenScroll::PointerWorldPoint() const {
  const eng::Vec2 pointer = world().Service<eng::Input>().mousePosition();
  return camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
}

void ScreenScroll::Update() {
  if (!camera) return;
  const eng::Input& input = world().Service<eng::Input>();
  if (input.GetMouseButtonDown(0)) {
    dragOrigin_ = PointerWorldPoint();
    // Decided once per press, so a drag that began on a button never moves the camera, even
    // once the finger has left the button or the lock has been lifted.
    pressIgnored_ = isScrollLocked_ || world().Service<eng::EventSystem>().pressStartedOverUI() ||
                    CarryingMergeItem() || PressOnTipCoin();
  }
  if (isScrollLocked_) return;
  ScrollByWheel(input.mouseScrollDelta().y);
  if (input.touchCount() == 2) return;
  if (!input.GetMouseButton(0)) return;
  // The board picks an item up in its own Update, which may run after this one.
  if (CarryingMergeItem()) pressIgnored_ = true;
  if (pressIgnored_) return;

  const eng::Vec3 current = PointerWorldPoint();
  eng::Transform& view = camera->transform();
  eng::Vec3 next = dragOrigin_ - current + view.position();
  next.x = ClampToBounds(next.x, minX, maxX);
  next.y = ClampToBounds(next.y, minY, maxY);
  view.setPosition(next);
}

void ScreenScroll::ScrollByWheel(float notches) {
  // Like a drag: not from over the user interface (a panel, a bar or a popup's cover), and not
  // while a merge item is carried.
  if (notches == 0 || CarryingMergeItem() || world().Service<eng::EventSystem>().IsPointerOverUI())
    return;
  eng::Transform& view = camera->transform();
  eng::Vec3 next = view.position();
  next.y = ClampToBounds(next.y + notches * kWheelStep * 2 * camera->orthographicSize, minY, maxY);
  view.setPosition(next);
}

eng::Routine ScreenScroll::SmoothMoveCameraByY(float deltaY) {
  if (!camera) {
    world().log().Error("Камера не указана в компоненте ScreenScroll.");
    co_return;
  }
  const eng::Vec3 start = camera->transform().position();
  eng::Vec3 target = start;
  target.y = ClampToBounds(start.y + deltaY, minY, maxY);
  float elapsed = 0;
  while (elapsed < moveDuration) {
    camera->transform().setPosition(eng::Lerp(start, target, eng::Clamp01(elapsed / moveDuration)));
    elapsed += world().deltaTime();
    co_await eng::NextFrame();
  }
  camera->transform().setPosition(target);
}

}  // namespace game
