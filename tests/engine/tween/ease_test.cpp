/*
 * Compares the engine's easing curves with a second implementation in double precision, so a slip
 * in one is not repeated in the other. One test walks the whole enum at five times, one pins the
 * exact end values and the clamping outside 0..1, and one measures how far the back curves
 * overshoot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/ease.hpp"

namespace {

using eng::Ease;

// The curves written out again in their textbook form, independently of the engine's code.
double Reference(Ease ease, double t) {
  const double pi = 3.14159265358979323846;
  const double s = 1.70158;
  // The in-out back curve uses a larger constant, 1.70158 * 1.525 = 2.5949, for its two
  // half-length parts.
  const double s2 = s * 1.525;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return 0.5 * (1 - std::cos(pi * t));
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return (t - 1) * (t - 1) * (t - 1) + 1;
    case Ease::InOutCubic:
      return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - (t - 1) * (t - 1) * (t - 1) * (t - 1);
    case Ease::InOutQuart:
      return t < 0.5 ? 8 * t * t * t * t : 1 - 8 * (t - 1) * (t - 1) * (t - 1) * (t - 1);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1 + (t - 1) * (t - 1) * (t - 1) * (t - 1) * (t - 1);
    case Ease::InOutQuint:
      return t < 0.5 ? 16 * t * t * t * t * t
                     : 1 + 16 * (t - 1) * (t - 1) * (t - 1) * (t - 1) * (t - 1);
    case Ease::InBack:
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // Time is doubled so that each half runs its own curve: at t = 0.75, u becomes 1.5 and then
      // -0.5, which gives about 1.0997, already past the end.
      double u = t * 2;
      if (u < 1) return 0.5 * (u * u * ((s2 + 1) * u - s2));
      u -= 2;
      return 0.5 * (u * u * ((s2 + 1) * u + s2) + 2);
    }
    case Ease::InExpo:
      // The bare formula gives 2^-10, about 0.001, at t = 0, far outside the test's tolerance;
      // hence the special case. The other expo curves treat their ends the same way.
      return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Ease::OutExpo:
      return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5 ? 0.5 * std::pow(2, 20 * t - 10) : 1 - 0.5 * std::pow(2, -20 * t + 10);
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt((2 - t) * t);
    case Ease::InOutCirc:
      return t < 0.5 ? 0.5 * (1 - std::sqrt(1 - 4 * t * t))
                     : 0.5 * (std::sqrt(-(2 * t - 3) * (2 * t - 1)) + 1);
  }
  // Reached when an ease has no case above. None of these curves comes near -1 between 0 and 1, so
  // a new ease without a reference value fails the comparison.
  return -1;
}

TEST(EaseTest, EveryCurveMatchesItsFormulaAtQuarterPoints) {
  for (int e = 0; e < eng::kEaseCount; ++e) {
    const auto ease = static_cast<Ease>(e);
    // Quarters are exact in both float and double, so the cast adds no error of its own.
    for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      // The expo curves are defined as exactly 0 and 1 at the ends; the others reach them.
      EXPECT_NEAR(eng::Evaluate(ease, static_cast<float>(t)), Reference(ease, t), 1e-6)
          << eng::EnumName(ease) << " at " << t;
    }
  }
}

TEST(EaseTest, EndsAreExactAndTimeOutsideIsClamped) {
  for (int e = 0; e < eng::kEaseCount; ++e) {
    const auto ease = static_cast<Ease>(e);
    // Compared with EXPECT_EQ and no tolerance: a curve that stops a rounding error short of 0 or
    // 1 fails.
    EXPECT_EQ(eng::Evaluate(ease, 0.f), 0.f) << eng::EnumName(ease);
    EXPECT_EQ(eng::Evaluate(ease, 1.f), 1.f) << eng::EnumName(ease);
    EXPECT_EQ(eng::Evaluate(ease, -0.5f), 0.f) << eng::EnumName(ease);
    EXPECT_EQ(eng::Evaluate(ease, 1.5f), 1.f) << eng::EnumName(ease);
  }
}

TEST(EaseTest, BackCurvesOvershootByTheStandardAmount) {
  float highest = 0;
  float lowest = 0;
  // A thousandth per step is fine enough to hit the extremes closely. InBack is lowest at 2s /
  // (3(s + 1)), about t = 0.42, where it is -0.1; OutBack mirrors it near 0.58 with 1.1.
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000.f;
    highest = std::max(highest, eng::Evaluate(Ease::OutBack, t));
    lowest = std::min(lowest, eng::Evaluate(Ease::InBack, t));
  }
  // With 1.70158 the back curves pass their ends by about 10 %.
  EXPECT_NEAR(highest, 1.1, 0.002);
  EXPECT_NEAR(lowest, -0.1, 0.002);
  EXPECT_GT(eng::Evaluate(Ease::OutBack, 0.75f), 1.f);
}

}  // namespace
