/*
 * Tests sequences, which lay tweens, pauses and callbacks on one timeline and then play them as a
 * unit. A test builds the timeline, advances the world in fixed frames, mostly 0.25 s, and
 * compares the object's transform with values worked out by hand. Once a tween is appended, joined
 * or inserted, the sequence drives it: its own handle can no longer kill it, and it ends with the
 * sequence. Further tests cover loops, nesting, refused misuse, destroyed targets and throwing
 * callbacks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace {

using eng::Ease;
using eng::GameObject;
using eng::LoopType;
using eng::Sequence;
using eng::TweenHandle;
using eng::Tweens;
using eng::Vec3;
using tween_test::Tinted;
using tween_test::TweenTest;

class SequenceTest : public TweenTest {
 protected:
  GameObject& o = Make("O");
  // Declared after o because it is initialised from it; swapping the two would read an unset
  // reference.
  eng::Transform& t = o.transform();
  // The default curve is not linear, so tests that expect proportional values halfway through pass
  // their tweens through here.
  TweenHandle Linear(TweenHandle h) { return h.SetEase(Ease::Linear); }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalLayOutTheTimeline) {
  // x over 0..1, pause to 1.5, y over 1.5..2.5; scale joins y after its own 0.25 s delay
  // (1.75..2.25); rotation is inserted at 0.25 (0.25..0.75).
  Sequence s = Tweens::NewSequence(o)
                   .Append(Linear(Tweens::MoveX(t, 10, 1)))
                   .AppendInterval(0.5f)
                   .Append(Linear(Tweens::MoveY(t, 10, 1)))
                   .Join(Linear(Tweens::Scale(t, 2.f, 0.5f)).SetDelay(0.25f))
                   .Insert(0.25f, Linear(Tweens::RotateZ(t, 90, 0.5f)));
  // The pause and the second move end at 1 + 0.5 + 1 = 2.5. The joined scale ends at 1.5 + 0.25 +
  // 0.5 = 2.25 and so does not lengthen the sequence.
  EXPECT_FLOAT_EQ(s.duration(), 2.5f);
  struct Expected {
    float time, x, y, scale, rotation;
  };
  const std::vector<Expected> table = {
      {0.25f, 2.5f, 0, 1, 0},   {0.5f, 5, 0, 1, 45},      {1.0f, 10, 0, 1, 90},
      {1.25f, 10, 0, 1, 90},    {1.75f, 10, 2.5f, 1, 90}, {2.0f, 10, 5, 1.5f, 90},
      {2.25f, 10, 7.5f, 2, 90}, {2.5f, 10, 10, 2, 90},
  };
  for (const Expected& e : table) {
    // Runs from the current world time up to the row's time, so the rows must stay in ascending
    // order.
    Seconds(e.time - world().time(), 0.25f);
    SCOPED_TRACE("at " + std::to_string(e.time));
    EXPECT_NEAR(t.position().x, e.x, 1e-4);
    EXPECT_NEAR(t.position().y, e.y, 1e-4);
    EXPECT_NEAR(t.localScale().x, e.scale, 1e-4);
    EXPECT_NEAR(t.localEulerAngles().z, e.rotation, 1e-4);
  }
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinedTweenReadsItsStartWhenItsTimeComes) {
  Sequence s = Tweens::NewSequence(o)
                   .Append(Linear(Tweens::MoveX(t, 10, 1)))
                   .Append(Linear(Tweens::MoveX(t, 0, 1)));
  // 1.5 s is halfway through the second move, from 10 back to 0. Had it read its start when it was
  // made, it would run from 0 to 0 and x would be 0.
  Frames(6, 0.25f);
  EXPECT_NEAR(t.position().x, 5, 1e-4) << "the second move starts from the first one's end";
  s.Complete();
  EXPECT_EQ(t.position().x, 0);
}

TEST_F(SequenceTest, CallbacksRunAtTheirTimesInOrder) {
  std::vector<std::string> calls;
  const auto note = [&](const char* what) {
    // Records the frame number along with the name, so the test pins both the order of the calls
    // and the frame in which they run.
    return [&calls, what, this] {
      calls.push_back(std::string(what) + "@" + std::to_string(world().frameCount()));
    };
  };
  Tweens::NewSequence(o)
      .AppendCallback(note("start"))
      .Append(Tweens::MoveX(t, 1, 0.5f).OnComplete(note("move done")))
      .InsertCallback(0.25f, note("quarter"))
      .AppendInterval(0.5f)
      .AppendCallback(note("end"))
      .OnComplete(note("sequence done"))
      .OnKill(note("sequence killed"));
  Frames(4, 0.25f);
  // The first frame covers 0 to 0.25 s and so runs both "start" and "quarter". The inserted
  // callback does not move the end of the timeline: the pause still runs from 0.5 to 1 s, which
  // puts "end" in frame 4, followed by completion and kill.
  EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "quarter@1", "move done@2", "end@4",
                                             "sequence done@4", "sequence killed@4"}));
}

TEST_F(SequenceTest, RestartLoopPlaysFromTheStartValuesAgain) {
  int starts = 0;
  Tweens::NewSequence(o)
      .AppendCallback([&] { ++starts; })
      .Append(Linear(Tweens::MoveX(t, 10, 1)))
      .SetLoops(2, LoopType::Restart);
  // 1.25 s is a quarter into the second loop, so x is back at 2.5 and the callback at time 0 has
  // run a second time.
  Frames(5, 0.25f);
  EXPECT_NEAR(t.position().x, 2.5f, 1e-4);
  EXPECT_EQ(starts, 2);
  Frames(3, 0.25f);
  EXPECT_EQ(t.position().x, 10);
}

TEST_F(SequenceTest, YoyoLoopRunsTheTimelineBackwards) {
  Sequence s = Tweens::NewSequence(o)
                   .Append(Linear(Tweens::MoveX(t, 10, 1)))
                   .Append(Linear(Tweens::MoveY(t, 10, 1)))
                   .SetLoops(2, LoopType::Yoyo);
  Frames(10, 0.25f);  // 2.5 s: half a second into the way back
  EXPECT_NEAR(t.position().x, 10, 1e-4);
  EXPECT_NEAR(t.position().y, 5, 1e-4);
  // 3.5 s in all is 1.5 s into the way back, which is 0.5 s on the timeline: y is fully undone and
  // x halfway.
  Frames(4, 0.25f);
  EXPECT_NEAR(t.position().x, 5, 1e-4);
  EXPECT_EQ(t.position().y, 0);
  // At 4 s both loops are over, and a yoyo with an even number of loops ends at the start values.
  Frames(2, 0.25f);
  EXPECT_EQ(t.position(), Vec3(0, 0, 0));
  EXPECT_FALSE(s.IsActive());
}

// The box's jump: up, shake, back down; endlessly back and forth.
TEST_F(SequenceTest, EndlessYoyoWithAShakeComesBackToTheSamePlaces) {
  // The start is the same point that the closing move goes to, so the object stands at the bottom
  // at both ends of the timeline.
  o.transform().setPosition({1, 0, 0});
  // One pass lasts 0.5 + 0.3 + 0.5 = 1.3 s. The times below follow from that: 2.1 s, for example,
  // is 2.6 - 2.1 = 0.5 s on the timeline, the top of the first rise.
  Sequence s = Tweens::NewSequence(o)
                   .Append(Tweens::MoveY(t, 3, 0.5f))
                   .Append(Tweens::ShakePosition(t, 0.3f, 0.2f, 10, 90, true))
                   .Append(Tweens::Move(t, {1, 0, 0}, 0.5f).SetEase(Ease::InQuad))
                   .SetLoops(-1, LoopType::Yoyo);
  Frames(5, 0.1f);
  EXPECT_NEAR(t.position().y, 3, 1e-4);
  EXPECT_NEAR(t.position().x, 1, 1e-4);
  Frames(3, 0.1f);  // the shake ends where it began
  EXPECT_NEAR(t.position().y, 3, 1e-4);
  EXPECT_NEAR(t.position().x, 1, 1e-4);
  Frames(5, 0.1f);  // 1.3 s: down again
  EXPECT_NEAR(t.position().y, 0, 1e-4);
  Frames(8, 0.1f);  // back through the move and the shake
  EXPECT_NEAR(t.position().y, 3, 1e-4);
  Frames(5, 0.1f);  // 2.6 s: the way back ends at the bottom
  EXPECT_NEAR(t.position().y, 0, 1e-4);
  Frames(5, 0.1f);  // and it goes up again
  EXPECT_NEAR(t.position().y, 3, 1e-4);
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, HeldTweensPlayOnlyThroughTheirSequence) {
  TweenHandle inner = Linear(Tweens::MoveX(t, 10, 1));
  Sequence s = Tweens::NewSequence(o).AppendInterval(1).Append(inner);
  // The held tween is not counted on its own; only the sequence is.
  EXPECT_EQ(tweens().activeCount(), 1);
  Frames(2, 0.25f);
  EXPECT_EQ(t.position().x, 0) << "not advanced on its own";
  inner.Kill();  // controlled by the sequence: does nothing
  EXPECT_TRUE(inner.IsActive());
  // The inner tween reports the playing state of its sequence, so it still counts as playing
  // during the leading pause and stops when the sequence is paused.
  EXPECT_TRUE(inner.IsPlaying());
  s.Pause();
  EXPECT_FALSE(inner.IsPlaying());
  s.Play();
  // 0.5 s before the pause plus 1 s now puts the sequence at 1.5 s, halfway through the held move.
  Frames(4, 0.25f);
  EXPECT_NEAR(t.position().x, 5, 1e-4);
  int innerKilled = 0;
  // Callbacks can still be set on a held tween, and killing the sequence runs the inner OnKill
  // too.
  inner.OnKill([&] { ++innerKilled; });
  s.Kill();
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(innerKilled, 1);
}

TEST_F(SequenceTest, SequenceMisuseIsRefused) {
  Sequence outer = Tweens::NewSequence(o);
  Sequence inner = Tweens::NewSequence(o);
  TweenHandle move = Tweens::MoveX(t, 1, 1);
  inner.Append(move);
  outer.Append(inner);
  // A sequence that sits in another one is fixed. The next lines refuse a cycle, a tween that
  // already has an owner and a sequence inside itself.
  EXPECT_THROW(inner.AppendInterval(1), std::logic_error) << "laid out already";
  EXPECT_THROW(inner.Append(outer), std::logic_error);
  EXPECT_THROW(outer.Append(move), std::logic_error);
  EXPECT_THROW(outer.Append(outer), std::logic_error);
  TweenHandle ended = Tweens::MoveX(t, 1, 1);
  ended.Kill();
  outer.Append(ended).Append(TweenHandle());  // ended or empty handles add nothing
  // Still the 1 s of the nested sequence; the killed tween's second was not added.
  EXPECT_FLOAT_EQ(outer.duration(), 1);
  // A second world, because a sequence may only hold tweens from its own.
  eng::World other;
  GameObject& stranger = other.CreateObject("Stranger");
  EXPECT_THROW(outer.Append(Tweens::MoveX(stranger.transform(), 1, 1)), std::invalid_argument);
}

TEST_F(SequenceTest, HeldTweenWhoseTargetDiesIsSkipped) {
  auto& tint = Make("Tint").AddComponent<Tinted>();
  bool done = false;
  Tweens::NewSequence(o)
      .Append(Linear(Tweens::MoveX(t, 10, 1)))
      .Join(Tweens::ColorTo(tint, eng::Color::Black(), 1))
      .OnComplete([&] { done = true; });
  Frames(1, 0.25f);
  // Destroys just the component in mid-play. Its tween drops out, while the move beside it and the
  // sequence's OnComplete must be unaffected.
  world().Destroy(tint);
  Frames(3, 0.25f);
  EXPECT_TRUE(done);
  EXPECT_EQ(t.position().x, 10);
}

TEST_F(SequenceTest, DestroyedSequenceTargetEndsItQuietly) {
  GameObject& holder = Make("Holder");
  int calls = 0;
  Sequence s = Tweens::NewSequence(holder)
                   .Append(Tweens::MoveX(t, 10, 1).OnComplete([&] { ++calls; }))
                   .AppendCallback([&] { ++calls; })
                   .OnKill([&] { ++calls; });
  Frames(1, 0.25f);
  // The moved object lives on; only the sequence's own target goes. That is enough to stop the
  // held move short of 10 and to silence the callbacks, OnKill included.
  world().Destroy(holder);
  Frames(8, 0.25f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(s.IsActive());
  EXPECT_LT(t.position().x, 10);
}

TEST_F(SequenceTest, ThrowingCallbackEndsTheSequence) {
  int after = 0;
  Sequence s = Tweens::NewSequence(o)
                   .AppendCallback([] { throw std::runtime_error("bad step"); })
                   .Append(Tweens::MoveX(t, 1, 1))
                   .AppendCallback([&] { ++after; });
  Frames(8, 0.25f);
  EXPECT_TRUE(log().Contains("Exception in tween on 'O': bad step"));
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(after, 0);
  // The callback sits at time 0 and throws before the move after it has taken its first sample.
  EXPECT_EQ(t.position().x, 0);
}

TEST_F(SequenceTest, SequenceCannotChangeWhilePlayingItsOwnCalls) {
  Sequence s = Tweens::NewSequence(o);
  // The inner append runs while the timeline is being played, so it throws. That exception is
  // handled like one from any other callback and ends up in the log.
  s.AppendCallback([&] { s.AppendCallback([] {}); });
  Frames(1);
  EXPECT_TRUE(log().ContainsSubstring("a sequence cannot change while it plays its timeline"));
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  int innerDone = 0;
  Sequence inner = Tweens::NewSequence(o).Append(Linear(Tweens::MoveX(t, 10, 1))).OnComplete([&] {
    ++innerDone;
  });
  Tweens::NewSequence(o)
      .Append(inner)
      .Append(Linear(Tweens::MoveY(t, 10, 1)))
      .SetLoops(2, LoopType::Restart);
  // 1.5 s: the nested sequence has filled the first second and y is halfway through the next.
  Frames(6, 0.25f);
  EXPECT_EQ(t.position().x, 10);
  EXPECT_NEAR(t.position().y, 5, 1e-4);
  Frames(3, 0.25f);  // 2.25 s: the second loop starts over from the rewound values
  EXPECT_NEAR(t.position().x, 2.5f, 1e-4);
  EXPECT_EQ(t.position().y, 0);
  Frames(7, 0.25f);
  EXPECT_EQ(t.position(), Vec3(10, 10, 0));
  // The nested OnComplete runs once in each of the parent's two loops.
  EXPECT_EQ(innerDone, 2);
}

}  // namespace
