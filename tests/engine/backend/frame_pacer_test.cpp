/*
 * Feeds frame times to a pacer and checks how many fixed steps each one yields, with time left
 * over carried to the next call.
 */
#include "engine/backend/sdl/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace eng::sdl {
namespace {

constexpr double kStep = 1.0 / 60;

TEST(FramePacer, RunsOneStepPerFrameOfRealTimeDespiteJitter) {
  FramePacer pacer;
  int steps = 0;
  // Frames that come a little early or late still give one step each.
  const double frames[] = {kStep * 0.97, kStep * 1.03, kStep * 0.95, kStep * 1.05, kStep};
  for (const double real : frames) {
    // Rounding down alone would fail here: after 0.97 and 1.03 steps of time it would give 0
    // steps, then 2.
    const int n = pacer.Advance(real, kStep);
    EXPECT_EQ(n, 1) << real;
    steps += n;
  }
  EXPECT_EQ(steps, 5);
}

TEST(FramePacer, CatchesUpAShortDelayButNotALongHitch) {
  FramePacer pacer(0.1);
  EXPECT_EQ(pacer.Advance(3 * kStep, kStep), 3);
  // The cap given to the constructor applies: 0.1 s at 60 steps a second is 6.
  EXPECT_EQ(pacer.Advance(5.0, kStep), 6) << "a five-second stall counts as 0.1 s";
  EXPECT_EQ(pacer.Advance(0, kStep), 0);
  EXPECT_GT(pacer.UntilNextStep(kStep), 0);
  pacer.Advance(kStep / 2, kStep);
  EXPECT_LT(pacer.UntilNextStep(kStep), kStep / 2);
  pacer.Reset();
  EXPECT_EQ(pacer.owed(), 0);
}

}  // namespace
}  // namespace eng::sdl
