/*
 * Holds the inspector fields graphics share and the disabled colour.
 */
#include "engine/ui/graphic.hpp"

namespace eng {

void Graphic::InspectGraphicFields(Inspector& inspector) const {
  inspector.Field("color", color_);
  inspector.Field("raycastTarget", raycastTarget);
}

Color GreyedColor(Color color) {
  const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  const Color grey(luminance, luminance, luminance, color.a);
  // Pure red, luminance 0.299, drains to (0.439, 0.239, 0.239) and darkens to about (0.373, 0.203,
  // 0.203).
  const Color drained = Lerp(color, grey, 0.8f);
  constexpr float kDarker = 0.85f;
  return {drained.r * kDarker, drained.g * kDarker, drained.b * kDarker, color.a};
}

}  // namespace eng
