/*
 * Checks how queued pointer events turn into per-frame button state. A test queues moves, presses
 * and releases, then calls Frame(), which advances the world and takes a snapshot, so successive
 * calls read as a timeline. Queued events change nothing until a frame runs, and a frame stops at
 * one press or release, leaving later events for the next.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::Input;
using eng::Vec2;

class InputTest : public testing_support::WorldTest {
 protected:
  Input& input = world().Service<Input>();

  struct Seen {
    bool down, held, up;
    Vec2 position;
    bool operator==(const Seen&) const = default;
  };
  // The frame has to run before the getters are read, because the input phase sets the flags. Each
  // call uses up one frame, so a down or up flag shows in a single snapshot.
  Seen Frame() {
    Frames(1);
    return {input.GetMouseButtonDown(0), input.GetMouseButton(0), input.GetMouseButtonUp(0),
            input.mousePosition()};
  }
};

TEST_F(InputTest, APressAndReleaseQueuedTogetherAreSeenInTwoFrames) {
  input.QueuePointerDown({10, 20});
  input.QueuePointerUp({10, 20});
  EXPECT_FALSE(input.GetMouseButton(0));  // nothing happens before the input phase
  EXPECT_EQ(Frame(), (Seen{true, true, false, {10, 20}}));
  EXPECT_EQ(Frame(), (Seen{false, false, true, {10, 20}}));
  EXPECT_EQ(Frame(), (Seen{false, false, false, {10, 20}}));
  EXPECT_EQ(input.queuedEventCount(), 0u);
}

TEST_F(InputTest, MovesTakeEffectWithTheNextTransitionOrAllAtOnce) {
  input.QueuePointerMove({1, 1});
  input.QueuePointerDown({5, 5});
  input.QueuePointerMove({6, 6});
  input.QueuePointerMove({7, 7});
  input.QueuePointerUp({8, 8});
  // The press happens where it was queued; the moves after it wait for the next frame.
  EXPECT_EQ(Frame(), (Seen{true, true, false, {5, 5}}));
  EXPECT_EQ(Frame(), (Seen{false, false, true, {8, 8}}));

  input.QueuePointerMove({30, 40});
  input.QueuePointerMove({50, 60});
  // With no press or release in the queue, one frame takes both moves and ends at the last.
  EXPECT_EQ(Frame(), (Seen{false, false, false, {50, 60}}));
}

TEST_F(InputTest, HeldUntilReleasedAndRepeatedTransitionsChangeOnlyThePosition) {
  input.QueuePointerDown({1, 2});
  EXPECT_EQ(Frame(), (Seen{true, true, false, {1, 2}}));
  EXPECT_EQ(Frame(), (Seen{false, true, false, {1, 2}}));
  input.QueuePointerDown({3, 4});  // already held
  EXPECT_EQ(Frame(), (Seen{false, true, false, {3, 4}}));
  input.QueuePointerUp({5, 6});
  input.QueuePointerUp({7, 8});  // already up
  EXPECT_EQ(Frame(), (Seen{false, false, true, {5, 6}}));
  // The second release still takes its own frame: it moves the pointer to (7, 8) but raises no new
  // up flag.
  EXPECT_EQ(Frame(), (Seen{false, false, false, {7, 8}}));
  EXPECT_FALSE(input.GetMouseButton(1));
}

TEST_F(InputTest, TouchCountIsSetByTheBackend) {
  EXPECT_EQ(input.touchCount(), 0);
  input.SetTouchCount(2);
  EXPECT_EQ(input.touchCount(), 2);
  input.SetTouchCount(-1);
  // A negative count reads back as zero.
  EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
