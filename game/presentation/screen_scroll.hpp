#pragma once
// Drags the world camera with one finger inside fixed bounds, and moves it smoothly upward at
// some tutorial steps and purchases. The tutorial locks the drag during its early steps. On a
// desktop the mouse wheel scrolls the world as a drag would, inside the same bounds.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/flow/routine.hpp"

namespace eng {
class Camera;
}

namespace game {

class ScreenScroll : public eng::Component {
  LK_COMPONENT(ScreenScroll)
  LK_FIELDS(camera, minX, maxX, minY, maxY, dragOrigin_, moveDuration, isScrollLocked_)

 public:
  // How far MoveCamera lifts the camera.
  static constexpr float kMoveStep = 2.5f;
  // One notch of the mouse wheel, as a share of the visible world height.
  static constexpr float kWheelStep = 0.12f;

  eng::Ref<eng::Camera> camera;
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 3.5f;
  float moveDuration = 1;  // seconds

  // Lifts the camera by kMoveStep for the tutorial's first step (the restaurant opened) and the
  // step that frees the camera; any other value does nothing.
  void MoveCamera(int value);
  void SetScrollLock(bool isLocked) { isScrollLocked_ = isLocked; }
  // The world point under the finger when the drag began.
  const eng::Vec3& dragOrigin() const { return dragOrigin_; }
  eng::Routine SmoothMoveCameraByY(float deltaY);

  // `value` kept inside low..high; low wins when the bounds cross.
  static float ClampToBounds(float value, float low, float high);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  eng::Vec3 PointerWorldPoint() const;
  void ScrollByWheel(float notches);
  // The holder offered for the whole world: the merge board, while it carries an item.
  static bool CarryingMergeItem();
  // A tap on a tip coin collects it; the world stays where it is. Any holder on the pressed
  // object may keep the press.
  bool PressOnTipCoin() const;

  // The press now held must not move the camera: it began on the user interface or on a tip
  // coin, while locked, or it carries a merge item.
  bool pressIgnored_ = true;

  eng::Vec3 dragOrigin_{};  // world point under the finger when the drag began

  bool isScrollLocked_ = false;
};

}  // namespace game
