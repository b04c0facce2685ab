/*
 * Tests the life of a single tween: sampling, delay, loops, pausing, killing, callbacks and the
 * handles that refer to it. Frames of 0.25 s on tweens of 1 s keep the expected values easy to
 * work out: four frames finish one pass. Within a frame the world runs Update, then the tweens,
 * then LateUpdate, and destroyed objects go at the end. A handle may outlive its tween, its target
 * and even its world; calls on it then do nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace {

using eng::Component;
using eng::Ease;
using eng::GameObject;
using eng::LoopType;
using eng::TweenHandle;
using eng::Tweens;
using eng::Vec3;
using tween_test::Tinted;
using tween_test::TweenTest;

// World position, so for a child object the parent's offset would be included.
float X(const GameObject& o) {
  return o.transform().position().x;
}

TEST_F(TweenTest, MoveFollowsItsCurveFrameByFrameAndLandsExactly) {
  GameObject& linear = Make("Linear");
  GameObject& curved = Make("Curved");
  Tweens::Move(linear.transform(), {10, 4, 0}, 1).SetEase(Ease::Linear);
  Tweens::Move(curved.transform(), {10, 0, 0}, 1);  // the default curve
  // 10 * t * (2 - t) at each quarter: at t = 0.25, for example, 10 * 0.25 * 1.75 = 4.375.
  const std::vector<float> outQuad = {4.375f, 7.5f, 9.375f, 10};
  for (int frame = 1; frame <= 4; ++frame) {
    Frames(1, 0.25f);
    EXPECT_NEAR(X(linear), 2.5f * static_cast<float>(frame), 1e-5) << "frame " << frame;
    EXPECT_NEAR(linear.transform().position().y, static_cast<float>(frame), 1e-5);
    EXPECT_NEAR(X(curved), outQuad[static_cast<std::size_t>(frame - 1)], 1e-5)
        << "OutQuad at frame " << frame;
  }
  EXPECT_EQ(linear.transform().position(), Vec3(10, 4, 0));
  // A finished tween also leaves the scheduler and is not kept as a dead entry.
  EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenTest, CompletesInTheFrameWhoseTimeReachesTheDuration) {
  // 0.3 and 0.7 have no exact float form, so start plus difference could round away from the
  // target; the exact check at the end needs the target itself to be written.
  GameObject& o = Make("O", {0.3f, 0, 0});
  int completedAt = 0;
  Tweens::Move(o.transform(), {0.7f, 0, 0}, 0.5f).OnComplete([&] {
    completedAt = static_cast<int>(world().frameCount());
  });
  Frames(29);  // 29 frames of 1/60 s are just short of 0.5 s
  EXPECT_EQ(completedAt, 0);
  EXPECT_NE(X(o), 0.7f);
  Frames(1);
  EXPECT_EQ(completedAt, 30);
  EXPECT_EQ(X(o), 0.7f) << "the end value is set exactly";
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  GameObject& o = Make("O");
  Tweens::Move(o.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(1, 0.25f);
  EXPECT_EQ(X(o), 0);
  o.transform().setPosition({6, 0, 0});  // moved by someone else during the delay
  Frames(1, 0.25f);
  // The delay ends at 0.5 s, in this very frame, so the first sample is taken at tween time 0 and
  // writes the start value 6.
  EXPECT_EQ(X(o), 6) << "starts at the delay's end, at its first sample";
  Frames(2, 0.25f);
  // From 6 to 10, halfway is 8. With the start read at creation, from 0, it would be 5.
  EXPECT_NEAR(X(o), 8, 1e-5) << "halfway from where it stood when the delay ended";
  Frames(2, 0.25f);
  EXPECT_EQ(X(o), 10);
}

// A component that starts a tween in one of its hooks and notes where its object stands.
class Starter : public Component {
  LK_COMPONENT(Starter)
 public:
  // Chooses the hook that starts the tween; the test changes it before the first frame.
  bool inUpdate = true;
  // Keeps the hook from starting another tween in the following frames.
  bool made = false;
  std::vector<float> seenInLateUpdate;
  void Update() override {
    if (inUpdate && !made) Go();
  }
  void LateUpdate() override {
    // Noted before Go is called, so in the late case the first entry is the position without a
    // tween.
    seenInLateUpdate.push_back(transform().position().x);
    if (!inUpdate && !made) Go();
  }

 private:
  void Go() {
    made = true;
    Tweens::Move(transform(), {1, 0, 0}, 1).SetEase(Ease::Linear);
  }
};

TEST_F(TweenTest, MadeInUpdateMovesThatFrameMadeInLateUpdateMovesTheNext) {
  auto& early = Make("Early").AddComponent<Starter>();
  auto& late = Make("Late").AddComponent<Starter>();
  late.inUpdate = false;
  // One frame shows the difference: a tween from Update exists before the tween phase and moves at
  // once, to 0.25, while one from LateUpdate comes too late and first moves in the next frame.
  Frames(1, 0.25f);
  EXPECT_EQ(early.seenInLateUpdate, (std::vector<float>{0.25f}));
  EXPECT_EQ(late.seenInLateUpdate, (std::vector<float>{0.f}));
  EXPECT_EQ(X(late.gameObject()), 0.f) << "made after the tween phase: not moved in that frame";
  Frames(1, 0.25f);
  EXPECT_EQ(early.seenInLateUpdate, (std::vector<float>{0.25f, 0.5f}));
  EXPECT_EQ(late.seenInLateUpdate, (std::vector<float>{0.f, 0.25f}));
}

TEST_F(TweenTest, RestartAndYoyoLoopsDifferHalfwayThroughTheSecondLoop) {
  GameObject& restart = Make("Restart");
  GameObject& yoyo = Make("Yoyo");
  // An odd number of yoyo loops finishes on a forward pass, so this one has to end at 10 and not
  // at the start.
  GameObject& yoyoOdd = Make("YoyoOdd");
  int restartDone = 0;
  Tweens::Move(restart.transform(), {10, 0, 0}, 1)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Restart)
      .OnComplete([&] { ++restartDone; });
  Tweens::Move(yoyo.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Tweens::Move(yoyoOdd.transform(), {10, 0, 0}, 1)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Yoyo);
  Frames(5, 0.25f);  // a loop and a quarter
  EXPECT_NEAR(X(restart), 2.5f, 1e-5);
  EXPECT_NEAR(X(yoyo), 7.5f, 1e-5);
  // Here both stand at 5, one going up and one coming back, so the sample before at 1.25 s is what
  // tells them apart: 2.5 against 7.5.
  Frames(1, 0.25f);  // a loop and a half
  EXPECT_NEAR(X(restart), 5, 1e-5);
  EXPECT_NEAR(X(yoyo), 5, 1e-5);
  Frames(2, 0.25f);
  EXPECT_EQ(X(restart), 10);
  EXPECT_EQ(X(yoyo), 0) << "two yoyo loops end where they started";
  // OnComplete belongs to the whole tween and does not run once per loop.
  EXPECT_EQ(restartDone, 1);
  // 12 frames in all, the 3 s of the odd yoyo.
  Frames(4, 0.25f);
  EXPECT_EQ(X(yoyoOdd), 10);
}

TEST_F(TweenTest, YoyoRunsTheCurveBackwardsOnTheWayBack) {
  GameObject& o = Make("O");
  Tweens::Move(o.transform(), {10, 0, 0}, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  Frames(5, 0.25f);  // a quarter of the way back: time 0.75 of the curve
  // The curve is read at 0.75, which gives 5.625. Easing the way back as a new InQuad move from 10
  // to 0 would give 9.375 instead.
  EXPECT_NEAR(X(o), 10 * 0.75f * 0.75f, 1e-5);
}

TEST_F(TweenTest, EndlessLoopNeverCompletesUntilKilled) {
  GameObject& o = Make("O");
  bool completed = false;
  int killed = 0;
  TweenHandle h = Tweens::Move(o.transform(), {10, 0, 0}, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { completed = true; })
                      .OnKill([&] { ++killed; });
  Frames(45, 0.25f);  // 11.25 s: the twelfth pass, going back
  EXPECT_NEAR(X(o), 7.5f, 1e-4);
  EXPECT_TRUE(h.IsActive());
  EXPECT_TRUE(h.IsPlaying());
  // Takes effect at once: the handle is inactive and OnKill has run before the next frame.
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(killed, 1);
  Frames(4, 0.25f);
  EXPECT_NEAR(X(o), 7.5f, 1e-4) << "a killed tween stays where it was";
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillRunsOnKillOnlyUnlessAskedToComplete) {
  GameObject& a = Make("A");
  GameObject& b = Make("B");
  std::vector<std::string> calls;
  TweenHandle plain = Tweens::Move(a.transform(), {10, 0, 0}, 1)
                          .OnComplete([&] { calls.push_back("a complete"); })
                          .OnKill([&] { calls.push_back("a kill"); });
  TweenHandle completing = Tweens::Move(b.transform(), {10, 0, 0}, 1)
                               .OnUpdate([&] { calls.push_back("b update"); })
                               .OnComplete([&] { calls.push_back("b complete"); })
                               .OnKill([&] { calls.push_back("b kill"); });
  Frames(1, 0.25f);
  // Drops the OnUpdate call of the ordinary frame, so the list holds only what the two kills
  // cause.
  calls.clear();
  plain.Kill();
  // Kill(true) first jumps to the end value, with an update and a completion, and then runs
  // OnKill. The plain Kill above leaves its object where it was.
  completing.Kill(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a kill", "b update", "b complete", "b kill"}));
  EXPECT_LT(X(a), 10);
  EXPECT_EQ(X(b), 10);
  // Handles to ended tweens are harmless.
  plain.Kill(true);
  completing.Complete();
  // Setters on an ended tween can still be chained but change nothing: "late" is not recorded, and
  // the list stays at 4.
  completing.SetEase(Ease::InBack).SetLoops(3).OnComplete([&] { calls.push_back("late"); });
  EXPECT_FALSE(completing.IsPlaying());
  EXPECT_EQ(completing.target(), nullptr);
  EXPECT_EQ(calls.size(), 4u);
  // A handle that was never given a tween accepts the same calls.
  TweenHandle never;
  never.Kill();
  EXPECT_FALSE(never.IsActive());
}

TEST_F(TweenTest, CompletingRunsUpdateCompleteThenKill) {
  GameObject& o = Make("O");
  std::vector<std::string> calls;
  Tweens::Move(o.transform(), {1, 0, 0}, 0.5f)
      .OnUpdate([&] { calls.push_back("update"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  // The second frame reaches 0.5 s: the end value still counts as an update, and completion and
  // kill follow in the same frame.
  Frames(2, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutAnyCallback) {
  GameObject& o = Make("O");
  auto& tint = Make("Tint").AddComponent<Tinted>();
  int calls = 0;
  const auto count = [&] { ++calls; };
  TweenHandle move =
      Tweens::Move(o.transform(), {10, 0, 0}, 1).OnUpdate(count).OnComplete(count).OnKill(count);
  TweenHandle fade = Tweens::Fade(tint, 0, 1).OnUpdate(count).OnComplete(count).OnKill(count);
  Frames(1, 0.25f);
  EXPECT_EQ(calls, 2);
  // The tween's target may be an object's transform or a single component; both ways of losing it
  // are covered.
  world().Destroy(o);
  world().Destroy(tint);  // the component alone: its object stays
  Frames(1, 0.25f);       // destruction happens at the end of this frame
  // Reset after that frame, because the targets were still alive in it and the tweens could still
  // report an update.
  calls = 0;
  EXPECT_FALSE(move.IsActive()) << "reads as ended as soon as the target is gone";
  Frames(8, 0.25f);
  EXPECT_EQ(calls, 0);
  // Completing or killing through an old handle must not bring back the callbacks.
  move.Complete();
  fade.Kill(true);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenTest, KillTweensOfEndsOnlyThatTargetsTweens) {
  GameObject& a = Make("A");
  GameObject& b = Make("B");
  int aCompleted = 0;
  Tweens::Move(a.transform(), {10, 0, 0}, 1).OnComplete([&] { ++aCompleted; });
  Tweens::Scale(a.transform(), 2.f, 1).OnComplete([&] { ++aCompleted; });
  TweenHandle other = Tweens::Move(b.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(1, 0.25f);
  // The return value counts the ended tweens. With true, both jump to their ends and run
  // OnComplete before the call returns.
  EXPECT_EQ(Tweens::KillTweensOf(a.transform(), true), 2);
  EXPECT_EQ(aCompleted, 2);
  EXPECT_EQ(X(a), 10);
  EXPECT_EQ(a.transform().localScale(), Vec3(2, 2, 2));
  // Nothing is left on this object, so the second call finds 0 tweens.
  EXPECT_EQ(Tweens::KillTweensOf(a), 0);
  EXPECT_TRUE(other.IsActive());
  Frames(1, 0.25f);
  EXPECT_NEAR(X(b), 5, 1e-5);
}

TEST_F(TweenTest, KillByIdEndsTheNamedTweens) {
  GameObject& o = Make("O");
  TweenHandle named = Tweens::Move(o.transform(), {10, 0, 0}, 1).SetId("pulse");
  TweenHandle other = Tweens::Scale(o.transform(), 2.f, 1);
  EXPECT_EQ(named.id(), "pulse");
  // Ends one tween by its name although both share a target; the unnamed scale tween goes on.
  EXPECT_EQ(tweens().KillById("pulse"), 1);
  EXPECT_FALSE(named.IsActive());
  EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, PausedTweenKeepsItsPlaceUntilPlayed) {
  GameObject& o = Make("O");
  TweenHandle h = Tweens::Move(o.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(1, 0.25f);
  h.Pause();
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_TRUE(h.IsActive());
  // A whole second passes while paused, more than the 0.75 s that were left, so a tween that kept
  // counting time would have finished.
  Frames(4, 0.25f);
  EXPECT_NEAR(X(o), 2.5f, 1e-5);
  h.Play();
  Frames(1, 0.25f);
  EXPECT_NEAR(X(o), 5, 1e-5);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
  GameObject& parent = Make("Canvas");
  GameObject& thrower = parent.CreateChild("Thrower");
  GameObject& calm = Make("Calm");
  bool throwerKilled = false;
  bool throwerCompleted = false;
  // The exception is caught per tween: it is logged with the object's path, parent first, and ends
  // that tween without OnKill or OnComplete.
  TweenHandle bad = Tweens::Move(thrower.transform(), {10, 0, 0}, 1)
                        .OnUpdate([] { throw std::runtime_error("boom"); })
                        .OnComplete([&] { throwerCompleted = true; })
                        .OnKill([&] { throwerKilled = true; });
  TweenHandle good = Tweens::Move(calm.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(1, 0.25f);
  EXPECT_TRUE(log().Contains("Exception in tween on 'Canvas/Thrower': boom"));
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 1);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_FALSE(throwerKilled);
  Frames(3, 0.25f);
  EXPECT_EQ(X(calm), 10);
  EXPECT_FALSE(good.IsActive());
  EXPECT_FALSE(throwerCompleted);
  // Still one error after three more frames, so the failed callback has not been called again.
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 1);
}

TEST_F(TweenTest, ThrowingOnKillIsLoggedAndTheOthersStillEnd) {
  GameObject& o = Make("O");
  int killed = 0;
  Tweens::Move(o.transform(), {1, 0, 0}, 1).OnKill([] { throw std::runtime_error("kill"); });
  Tweens::Scale(o.transform(), 2.f, 1).OnKill([&] { ++killed; });
  // The exception does not leave this call. The throwing tween counts as ended, and the loop over
  // the others goes on.
  EXPECT_EQ(Tweens::KillTweensOf(o), 2);
  EXPECT_EQ(killed, 1);
  EXPECT_TRUE(log().Contains("Exception in tween on 'O': kill"));
}

TEST_F(TweenTest, CallbackMayStartAnotherTweenOrKillItsOwn) {
  GameObject& o = Make("O");
  TweenHandle second;
  // Runs inside the scheduler's own pass over the tweens, so adding one here must not disturb that
  // pass.
  Tweens::Move(o.transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    second = Tweens::Move(o.transform(), {0, 0, 0}, 0.5f).SetEase(Ease::Linear);
  });
  Frames(2, 0.25f);
  EXPECT_EQ(X(o), 10);
  EXPECT_TRUE(second.IsActive()) << "made in a callback, it waits for the next frame";
  Frames(1, 0.25f);
  EXPECT_NEAR(X(o), 5, 1e-5);
  Frames(1, 0.25f);
  EXPECT_EQ(X(o), 0);

  GameObject& self = Make("Self");
  int updates = 0;
  int kills = 0;
  bool completed = false;
  TweenHandle own;
  // The callbacks hold own by reference. It is assigned before the first frame runs them, so they
  // see the finished handle.
  own = Tweens::Move(self.transform(), {10, 0, 0}, 1)
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
              if (++updates == 2) own.Kill();
            })
            .OnKill([&] {
              ++kills;
              own.Kill();  // again, from inside its own OnKill: nothing more happens
            })
            .OnComplete([&] { completed = true; });
  Frames(6, 0.25f);
  // Killed in its second update, at 0.5 s, so x stays at 5 and no third update comes.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(completed);
  EXPECT_NEAR(X(self), 5, 1e-5);
}

TEST_F(TweenTest, CallbackMayReplaceItselfAndSlotsAreReused) {
  GameObject& o = Make("O");
  std::vector<int> seen;
  TweenHandle h = Tweens::Move(o.transform(), {1, 0, 0}, 1);
  h.OnUpdate([&] {
    seen.push_back(1);
    // Replaces the callback while that callback is still running; the new one takes over from the
    // next frame.
    h.OnUpdate([&] { seen.push_back(2); });
  });
  Frames(3, 0.25f);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
  // The fourth frame ends this tween, so it does not interfere with the short ones below.
  Frames(1, 0.25f);
  // Many short tweens over many frames: the old handles stay harmless as their slots return.
  std::vector<TweenHandle> old;
  for (int i = 0; i < 50; ++i) {
    // 0.01 s is far less than a frame, so each of these tweens finishes within the next frame and
    // frees its slot for the one after it.
    old.push_back(Tweens::Move(o.transform(), {static_cast<float>(i), 0, 0}, 0.01f));
    Frames(1, 0.25f);
  }
  for (const TweenHandle& e : old) EXPECT_FALSE(e.IsActive());
  // The last target is i = 49, which shows that the reused slots still drive the new tweens.
  EXPECT_EQ(X(o), 49);
}

TEST_F(TweenTest, NewerTweenOfTheSameValueWins) {
  GameObject& o = Make("O");
  Tweens::Move(o.transform(), {10, 10, 0}, 1).SetEase(Ease::Linear);
  Tweens::MoveX(o.transform(), -10, 1).SetEase(Ease::Linear);
  // In each frame the older tween writes x first and MoveX then overwrites it. MoveX leaves y
  // alone, so y keeps following the older one. At 0.5 s, x is 2.5 - 12.5 * 0.5 = -3.75.
  Frames(2, 0.25f);
  EXPECT_NEAR(o.transform().position().y, 5, 1e-5) << "the older tween still moves y";
  // The newer one read its start after the older one's first step (x = 2.5).
  EXPECT_NEAR(X(o), 2.5f + (-10 - 2.5f) * 0.5f, 1e-5);
}

TEST_F(TweenTest, HandleOutlivingItsWorldIsHarmless) {
  TweenHandle h;
  {
    // A world of its own, destroyed at the end of the block while the handle outside lives on.
    eng::World other;
    GameObject& o = other.CreateObject("O");
    h = Tweens::Move(o.transform(), {1, 0, 0}, 1);
    EXPECT_TRUE(h.IsActive());
  }
  EXPECT_FALSE(h.IsActive());
  // Asks for completion too, which would touch the target if the handle still tried to reach it.
  h.Kill(true);
}

}  // namespace
