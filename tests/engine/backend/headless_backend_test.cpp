/*
 * Drives a world without a window and checks the clock, the screen size and the draw list. The
 * backend steps the fixture's world, so frame count and time add up across the run calls of a
 * test.
 */
#include "engine/backend/headless/headless_backend.hpp"

#include <gtest/gtest.h>

#include "engine/render/screen.hpp"
#include "tests/engine/backend/sdl_fixture.hpp"

namespace backend_test {
namespace {

class HeadlessBackendTest : public testing_support::WorldTest {};

TEST_F(HeadlessBackendTest, StepsAtAFixedFrameTimeOnAPortraitScreen) {
  eng::HeadlessBackend backend(world());
  EXPECT_EQ(world().Service<eng::Screen>().width(), 540);
  EXPECT_EQ(world().Service<eng::Screen>().height(), 960);
  backend.RunFrames(3);
  EXPECT_EQ(world().frameCount(), 3);
  EXPECT_NEAR(world().deltaTime(), 1.0f / 60, 1e-7);
  backend.setFrameTime(0.1f);
  backend.RunSeconds(1);
  // Three frames of 1/60 s and then one second in steps of 0.1 s make 1.05 s.
  EXPECT_NEAR(world().time(), 3.0 / 60 + 1, 1e-4);
  int frames = 0;
  // The condition counts its own calls and holds on the fifth, well inside the limit; the next one
  // never holds, so the limit ends it.
  EXPECT_TRUE(backend.RunUntil([&] { return ++frames > 4; }, 100));
  EXPECT_FALSE(backend.RunUntil([] { return false; }, 5));
}

TEST_F(HeadlessBackendTest, BuildsTheDrawListEveryFrameWhenAsked) {
  world().CreateObject("Source").AddComponent<CommandSource>().commands.push_back(
      eng::RectCommand{eng::Rect{0, 0, 10, 10}, eng::Color::Red()});
  eng::HeadlessBackend quiet(world());
  quiet.RunFrames(1);
  // The source has a command to draw, yet the list stays empty because building it is off by
  // default.
  EXPECT_EQ(quiet.drawList().size(), 0u);
  eng::HeadlessBackend::Options options;
  options.buildDrawList = true;
  eng::HeadlessBackend drawing(world(), options);
  drawing.RunFrames(1);
  EXPECT_EQ(drawing.drawList().size(), 1u);
}

}  // namespace
}  // namespace backend_test
