#include "engine/backend/sdl/frame_pacer.hpp"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {
// A step that is nearly due is run now: vsync and sleeps jitter by a fraction of a frame,
// and waiting for the remainder would drop a frame now and run two the next time.
constexpr double kSlack = 0.1;
}  // namespace

int FramePacer::Advance(double realSeconds, double step) {
  if (step <= 0) return 0;
  owed_ += std::clamp(realSeconds, 0.0, maxCatchUp_);
  owed_ = std::min(owed_, maxCatchUp_ + step);
  const int steps = static_cast<int>(std::floor(owed_ / step + kSlack));
  owed_ -= steps * step;
  return steps;
}

double FramePacer::UntilNextStep(double step) const {
  return std::max(0.0, step * (1 - kSlack) - owed_);
}

}  // namespace eng::sdl
