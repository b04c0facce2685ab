#pragma once
// The standard easing curves: map a tween's normalised time (0..1) to its progress. Every curve
// returns exactly 0 at t <= 0 and exactly 1 at t >= 1, so tweens land on their end values.

#include <string_view>

namespace eng {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default curve of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InBack,  // overshoot 1.70158 (InOutBack: 1.70158 * 1.525)
  OutBack,
  InOutBack,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutCirc) + 1;

// Progress of the curve at normalised time t; the back curves leave 0..1 in between.
float Evaluate(Ease ease, float t);

// Its name in inspected fields ("OutQuad").
std::string_view EnumName(Ease ease);

}  // namespace eng
