#pragma once
// Orthographic world camera: projects between world units and screen pixels.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Screen;

class Camera : public Component {
  LK_COMPONENT(Camera)
  LK_FIELDS(orthographicSize, narrowestAspect, backgroundColor)
 public:
  float orthographicSize = 5;  // half the visible height, world units
  // The width a view of that height has at this width-to-height ratio is always kept whole: a
  // screen narrower than it (a phone taller than 9:16) shows more height instead of less width.
  float narrowestAspect = 9.0f / 16.0f;
  Color backgroundColor = Color::Hex(0x2E86C1);

  // Screen points are pixels from the lower left; z of the result is the depth in front.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;  // z of the input is ignored; result z = 0
  float PixelsPerUnit() const;
  Rect VisibleWorldRect() const;
  // Half the height it shows: orthographicSize, or more on a screen narrower than narrowestAspect.
  float VisibleHalfHeight() const;

  // The first active, enabled camera whose object is tagged "MainCamera", else any camera.
  static Camera* Main(const World& world);
  // The screen it projects onto.
  const Screen& screen() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The world's screen, found once: every drawable projects through the camera each frame.
  mutable const Screen* screen_ = nullptr;
};

}  // namespace eng
