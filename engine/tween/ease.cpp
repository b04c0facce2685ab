/*
 * Turns a progress t into an eased value, and an Ease into its name. Evaluate answers the ends
 * itself and passes only values strictly between 0 and 1 to Curve, which computes in double before
 * the result is narrowed to float. Curve relies on this: outside that range the circ formulas
 * would take the root of a negative number.
 */
#include "engine/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

// Sets the overshoot: InBack dips to about -0.1 near t = 0.42 and OutBack peaks at about 1.1, so
// callers must accept results outside 0 to 1.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

double Pow(double base, int exponent) {
  double result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

// The polynomial families differ only in their power.
double InPower(double t, int n) {
  return Pow(t, n);
}
double OutPower(double t, int n) {
  // The In curve turned half round: for n = 2, t = 0.25 gives 1 - 0.5625 = 0.4375.
  return 1 - Pow(1 - t, n);
}
double InOutPower(double t, int n) {
  // The factor makes both halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 = 0.0625, and
  // t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
  return t < 0.5 ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

double Curve(Ease ease, double t) {
  constexpr double pi = std::numbers::pi;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const double u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5) {
        const double u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      }
      // Here u runs from -1 to 0, so the half starts at 0.5 and ends at 1.
      const double u = 2 * t - 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::InExpo:
      return std::pow(2.0, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0, -10 * t);
    case Ease::InOutExpo:
      // Both branches give 0.5 at the middle: 1 / 2 and (2 - 1) / 2.
      return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                     : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
  }
  // A value that matches no case is eased linearly.
  return t;
}

}  // namespace

// A NaN t fails the first comparison too and gives 0.
float Evaluate(Ease ease, float t) {
  // Exact ends whatever the rounding of the formulas (the expo curves never reach them at all).
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return static_cast<float>(Curve(ease, t));
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view EnumName(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::InSine:
      return "InSine";
    case Ease::OutSine:
      return "OutSine";
    case Ease::InOutSine:
      return "InOutSine";
    case Ease::InQuad:
      return "InQuad";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::InCubic:
      return "InCubic";
    case Ease::OutCubic:
      return "OutCubic";
    case Ease::InOutCubic:
      return "InOutCubic";
    case Ease::InQuart:
      return "InQuart";
    case Ease::OutQuart:
      return "OutQuart";
    case Ease::InOutQuart:
      return "InOutQuart";
    case Ease::InQuint:
      return "InQuint";
    case Ease::OutQuint:
      return "OutQuint";
    case Ease::InOutQuint:
      return "InOutQuint";
    case Ease::InBack:
      return "InBack";
    case Ease::OutBack:
      return "OutBack";
    case Ease::InOutBack:
      return "InOutBack";
    case Ease::InExpo:
      return "InExpo";
    case Ease::OutExpo:
      return "OutExpo";
    case Ease::InOutExpo:
      return "InOutExpo";
    case Ease::InCirc:
      return "InCirc";
    case Ease::OutCirc:
      return "OutCirc";
    case Ease::InOutCirc:
      return "InOutCirc";
  }
  return "?";
}

}  // namespace eng
