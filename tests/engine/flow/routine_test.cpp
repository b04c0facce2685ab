/*
 * Checks coroutines that belong to a component and are advanced by the world's frames. Starting a
 * routine runs it at once to its first wait; later frames resume it when its time, condition or
 * child routine is done. Deactivating the object or destroying the component stops its routines,
 * while calls delayed with Invoke survive deactivation. Runner supplies the routine bodies and
 * logs their progress, so the tests compare the log after a given number of frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/flow/routine.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::Component;
using eng::GameObject;
using eng::NextFrame;
using eng::Routine;
using eng::Until;
using eng::Wait;
using eng::While;
using testing_support::WorldTest;

class Runner : public Component {
  LK_COMPONENT(Runner)
 public:
  std::vector<std::string> log;
  bool flag = false;

  // Each entry carries the frame number, which lets the test check the exact frame of each
  // resumption.
  Routine Timed() {
    log.push_back("begin@" + std::to_string(world().frameCount()));
    co_await Wait(0.5);
    log.push_back("after wait@" + std::to_string(world().frameCount()));
    co_await NextFrame();
    log.push_back("next@" + std::to_string(world().frameCount()));
  }
  Routine Child(int n) {
    log.push_back("child " + std::to_string(n));
    co_await NextFrame();
    log.push_back("child done " + std::to_string(n));
  }
  // Has no wait of its own between the children, so any frame that passes is due to a child.
  Routine Parent() {
    co_await Child(1);
    log.push_back("parent between");
    co_await Child(2);
    log.push_back("parent end");
  }
  Routine Conditions() {
    // The lambda reads the member through this at each check, so a change the test makes between
    // frames is noticed.
    co_await Until([this] { return flag; });
    log.push_back("until passed");
    co_await While([this] { return flag; });
    log.push_back("while passed");
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame();
    }
  }
  Routine HideSelfAfter(double s) {
    co_await Wait(s);
    gameObject().SetActive(false);  // stops this very routine: it must end safely
    // Still runs, because stopping does not interrupt code that is already executing. The routine
    // ends at the next co_await, so "never" is not logged.
    log.push_back("after hide");
    co_await NextFrame();
    log.push_back("never");
  }
  // A condition holding an object with a destructor is named before it is awaited.
  Routine AwaitShared(std::shared_ptr<bool> done) {
    // The pointer is now held by both the coroutine's parameter and this lambda, and all such
    // copies must be released when the routine ends.
    const auto isDone = [done] { return *done; };
    co_await Until(isDone);
    log.push_back("shared done");
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
};

class RoutineTest : public WorldTest {
 protected:
  Runner& MakeRunner() { return world().CreateObject("R").AddComponent<Runner>(); }
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenEndsInTheFirstFrameReachingTheTime) {
  Runner& r = MakeRunner();
  r.StartRoutine(r.Timed());
  EXPECT_EQ(r.log, (std::vector<std::string>{"begin@0"}));
  Seconds(0.5, 0.1f);  // frames 1..5, time reaches 0.5 in frame 5
  EXPECT_EQ(r.log.back(), "after wait@5");
  // The wait ended in frame 5, so the NextFrame after it resumes in frame 6.
  Frames(1, 0.1f);
  EXPECT_EQ(r.log.back(), "next@6");
}

// Frame times that add up exactly: a wait ending on a frame's time resumes in that frame, not
// the next one, and not the one before.
TEST_F(RoutineTest, AWaitEndingExactlyOnAFrameResumesInThatFrame) {
  // Each frame time is a power of two, so the sums have no rounding error: two frames of 0.25 make
  // exactly 0.5, and three of 0.125 make 0.375.
  const struct {
    float dt;
    double wait;
    long long frame;
  } cases[] = {{0.25f, 0.5, 2}, {1.0f / 64, 1.0, 64}, {0.5f, 0.5, 1}, {0.125f, 0.375, 3}};
  for (const auto& c : cases) {
    Runner& r = MakeRunner();
    long long resumedAt = -1;
    // Takes what it needs as parameters because a coroutine does not copy a lambda's captures into
    // its own frame. The reference to resumedAt stays valid, since the routine finishes within the
    // same loop pass.
    const auto body = [](Runner& self, double wait, long long& at) -> Routine {
      co_await Wait(wait);
      at = self.world().frameCount();
    };
    // All cases share one world whose frame count keeps growing, so the expected frame is relative
    // to this start.
    const long long start = world().frameCount();
    r.StartRoutine(body(r, c.wait, resumedAt));
    // Stops one frame short of the end. For the case with a single frame this advances nothing and
    // checks that starting the routine does not finish the wait.
    Frames(static_cast<int>(c.frame) - 1, c.dt);
    EXPECT_EQ(resumedAt, -1) << c.dt << " s frames, " << c.wait << " s wait: not early";
    Frames(1, c.dt);
    EXPECT_EQ(resumedAt, start + c.frame) << c.dt << " s frames, " << c.wait << " s wait";
  }
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItAsAChild) {
  Runner& r = MakeRunner();
  r.StartRoutine(r.Parent());
  EXPECT_EQ(r.log, (std::vector<std::string>{"child 1"}));
  Frames(1);
  // A single frame ends the first child, resumes the parent and runs the second child to its first
  // wait.
  EXPECT_EQ(r.log,
            (std::vector<std::string>{"child 1", "child done 1", "parent between", "child 2"}));
  Frames(1);
  EXPECT_EQ(r.log.back(), "parent end");
  EXPECT_EQ(world().routines().CountFor(r), 0);
}

TEST_F(RoutineTest, UntilAndWhileFollowTheirCondition) {
  Runner& r = MakeRunner();
  r.StartRoutine(r.Conditions());
  Frames(3);
  EXPECT_TRUE(r.log.empty());
  r.flag = true;
  Frames(1);
  EXPECT_EQ(r.log, (std::vector<std::string>{"until passed"}));
  // The flag is still true, so the While wait holds until it is cleared below.
  Frames(2);
  r.flag = false;
  Frames(1);
  EXPECT_EQ(r.log.back(), "while passed");
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrItsComponentDestroyed) {
  Runner& r = MakeRunner();
  r.StartRoutine(r.Forever());
  Frames(2);
  // One tick comes from the start itself and two from the frames.
  EXPECT_EQ(r.log.size(), 3u);
  r.gameObject().SetActive(false);
  // No frame passes between switching off and on, so the stop must happen at deactivation and not
  // at the next update.
  r.gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(r.log.size(), 3u) << "reactivation does not resume a stopped routine";

  Runner& other = world().CreateObject("Other").AddComponent<Runner>();
  other.StartRoutine(other.Forever());
  world().Destroy(other.gameObject());
  Frames(3);
  // Counts the routines of the whole world, so the one stopped on the first runner must be gone as
  // well.
  EXPECT_EQ(world().routines().size(), 0u);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
  Runner& r = MakeRunner();
  r.StartRoutine(r.HideSelfAfter(0.1));
  // Runs well past the 0.1 second wait, leaving enough frames for "never" to appear if the routine
  // were resumed.
  Seconds(0.5);
  EXPECT_FALSE(r.gameObject().activeSelf());
  EXPECT_EQ(r.log, (std::vector<std::string>{"after hide"}));
  EXPECT_EQ(world().routines().CountFor(r), 0);
}

TEST_F(RoutineTest, ANamedConditionKeepsWhatItHoldsAliveExactlyAsLongAsItWaits) {
  Runner& r = MakeRunner();
  auto done = std::make_shared<bool>(false);
  r.StartRoutine(r.AwaitShared(done));
  Frames(2);
  // Besides the test's own pointer, the waiting routine must hold at least one.
  EXPECT_GT(done.use_count(), 1);
  *done = true;
  Frames(1);
  EXPECT_EQ(r.log, (std::vector<std::string>{"shared done"}));
  EXPECT_EQ(done.use_count(), 1) << "every copy the wait held is gone, each exactly once";
}

TEST_F(RoutineTest, StopRoutineAndStopAll) {
  Runner& r = MakeRunner();
  const auto id = r.StartRoutine(r.Forever());
  r.StartRoutine(r.Forever());
  EXPECT_TRUE(world().routines().IsRunning(id));
  r.StopRoutine(id);
  // Stopping by id ends that routine alone; the second one on the same component keeps running
  // until StopAllRoutines.
  EXPECT_FALSE(world().routines().IsRunning(id));
  EXPECT_EQ(world().routines().CountFor(r), 1);
  r.StopAllRoutines();
  EXPECT_EQ(world().routines().CountFor(r), 0);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
  Runner& r = MakeRunner();
  r.StartRoutine(r.Throws());
  // The first frame resumes the routine and makes it throw. The exception must reach the log and
  // not this test.
  Frames(2);
  EXPECT_TRUE(log().Contains("Exception in Runner routine on 'R': routine failed"));
  EXPECT_EQ(world().routines().CountFor(r), 0);
}

TEST_F(RoutineTest, DelayedCallsSurviveDeactivationButDieWithTheComponent) {
  Runner& r = MakeRunner();
  int calls = 0;
  r.Invoke([&] { ++calls; }, 0.2);
  // Switched off before the 0.2 seconds are over, yet the call still arrives.
  r.gameObject().SetActive(false);
  Seconds(0.3);
  EXPECT_EQ(calls, 1);

  Runner& gone = world().CreateObject("Gone").AddComponent<Runner>();
  gone.Invoke([&] { ++calls; }, 0.2);
  world().Destroy(gone.gameObject());
  Seconds(0.3);
  // The three runners share one counter, so it must stay at 1 after the destroyed and the
  // cancelled one.
  EXPECT_EQ(calls, 1);

  Runner& cancelled = world().CreateObject("C").AddComponent<Runner>();
  cancelled.Invoke([&] { ++calls; }, 0.2);
  cancelled.CancelInvoke();
  Seconds(0.3);
  EXPECT_EQ(calls, 1);
}

}  // namespace
