#pragma once
// The size a picture is drawn at before it is scaled to the size on screen: eight steps an
// octave, so a picture that grows or shrinks a little keeps its bitmap.

#include <algorithm>
#include <cmath>

namespace eng::web {

inline int RasterSize(float pixels) {
  constexpr int kMin = 8, kMax = 2048;
  constexpr float kStepsPerOctave = 8;
  if (!(pixels > kMin)) return kMin;
  const float steps = std::ceil(kStepsPerOctave * std::log2(pixels / kMin) - 1e-4f);
  const float size = std::ceil(kMin * std::exp2(steps / kStepsPerOctave) - 1e-3f);
  return std::min(kMax, static_cast<int>(size));
}

}  // namespace eng::web
