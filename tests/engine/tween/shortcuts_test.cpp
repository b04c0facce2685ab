/*
 * Tests the ready-made tweens: jumps, shakes, paths, scaling, fading, colours and the widget and
 * float helpers. Each test steps a world in small frames and compares the target with numbers
 * worked out from the curve. Positions on the way are checked with a tolerance, while end values
 * are mostly compared exactly, because a tween has to land on its target without leftover
 * rounding. The shake offsets are also tested directly, without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/data/random.hpp"
#include "engine/tween/position_drivers.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace {

using eng::Color;
using eng::Ease;
using eng::GameObject;
using eng::TweenHandle;
using eng::Tweens;
using eng::Vec2;
using eng::Vec3;
using tween_test::Bar;
using tween_test::FadingGroup;
using tween_test::Panel;
using tween_test::Tinted;
using tween_test::TweenTest;

float Distance(Vec3 a, Vec3 b) {
  return (a - b).Length();
}

TEST_F(TweenTest, JumpPeaksAtItsHeightAndLandsExactlyOnTheEnd) {
  GameObject& o = Make("O", {0, 1, 0});
  // Two arcs of height 2 in 1 s: they peak at 0.25 s and 0.75 s and touch down at 0.5 s. Starting
  // from y = 1, the peaks are at 3.
  Tweens::Jump(o.transform(), {4, 1, 0}, 2, 2, 1);  // OutQuad moves it sideways
  float highest = 1;
  float midway = 0;
  for (int frame = 1; frame <= 100; ++frame) {
    Frames(1, 0.01f);
    const Vec3 p = o.transform().position();
    highest = std::max(highest, p.y);
    if (frame == 25) {
      EXPECT_NEAR(p.y, 3, 1e-4) << "the first arc's apex, a quarter of the way";
      // OutQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375, so x is 1.75 while the arc itself follows
      // plain time.
      EXPECT_NEAR(p.x, 4 * (1 - 0.75f * 0.75f), 1e-3) << "sideways along the curve";
    }
    if (frame == 50) midway = p.y;
  }
  EXPECT_NEAR(highest, 3, 1e-3);
  EXPECT_NEAR(midway, 1, 1e-3) << "touches down between the two jumps";
  EXPECT_EQ(o.transform().position(), Vec3(4, 1, 0));
}

TEST_F(TweenTest, JumpBetweenHeightsRidesTheStraightLine) {
  GameObject& o = Make("O");
  Tweens::Jump(o.transform(), {0, 4, 0}, 1, 1, 1).SetEase(Ease::Linear);
  Frames(50, 0.01f);
  // The arc is added to the line from 0 to 4 and not measured from the start height, so the middle
  // is 2 + 1 = 3.
  EXPECT_NEAR(o.transform().position().y, 2 + 1, 1e-3) << "halfway up the line plus the apex";
  Frames(50, 0.01f);
  EXPECT_EQ(o.transform().position(), Vec3(0, 4, 0));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
  GameObject& o = Make("O", {2, 3, 5});
  const Vec3 start = o.transform().position();
  Tweens::ShakePosition(o.transform(), 1, 0.5f, 10, 90, false);
  float farthest = 0;
  // 60 frames of 1/60 s cover the whole second, so the last position is the one after the shake
  // has ended.
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    const Vec3 p = o.transform().position();
    farthest = std::max(farthest, Distance(p, start));
    EXPECT_EQ(p.z, 5) << "shakes in the plane";
  }
  // The shake does not fade here, so the full strength of 0.5 is the limit throughout; the small
  // allowance is for float rounding.
  EXPECT_LE(farthest, 0.5f + 1e-5);
  EXPECT_GT(farthest, 0.4f) << "it did shake";
  EXPECT_EQ(o.transform().position(), start);
}

TEST_F(TweenTest, ShakeOffsetsTurnByTheRandomnessAndFade) {
  // A fixed seed keeps the offsets the same from run to run.
  eng::Random random(7);
  const std::vector<Vec2> straight = eng::ShakeOffsets(random, 1, 1, 10, 0, true);
  // Ten vibrations need eleven points, and the first and last are zero so that the shake begins
  // and ends at the resting place.
  ASSERT_EQ(straight.size(), 11u);
  EXPECT_EQ(straight.front(), Vec2(0, 0));
  EXPECT_EQ(straight.back(), Vec2(0, 0));
  // Looks at neighbouring pairs but leaves out the zero points at both ends, which have no
  // direction to compare. With 11 points, i runs from 1 to 8.
  for (std::size_t i = 1; i + 2 < straight.size(); ++i) {
    const Vec2 a = straight[i];
    const Vec2 b = straight[i + 1];
    // With no randomness every vibration reverses the last one exactly, shorter by a tenth.
    EXPECT_NEAR(a.x * b.y - a.y * b.x, 0, 1e-4) << i;
    // A cross product of zero says the two are on one line, and the negative dot product says they
    // point opposite ways.
    EXPECT_LT(a.x * b.x + a.y * b.y, 0) << i;
    // Fading takes a tenth off per step: 0.9 for the first offset, 0.2 for the eighth.
    EXPECT_NEAR(a.Length(), 1 - 0.1f * static_cast<float>(i), 1e-5) << i;
  }
  // Full randomness may turn any way: some step is not a reversal.
  const std::vector<Vec2> wild = eng::ShakeOffsets(random, 1, 1, 10, 180, false);
  bool turned = false;
  for (std::size_t i = 1; i + 2 < wild.size(); ++i) {
    const Vec2 a = wild[i];
    const Vec2 b = wild[i + 1];
    EXPECT_NEAR(a.Length(), 1, 1e-5);
    // Both offsets have length 1, so the cross product is the sine of the angle between them;
    // above 0.1 the step is clearly not a straight reversal.
    if (std::abs(a.x * b.y - a.y * b.x) > 0.1f) turned = true;
  }
  EXPECT_TRUE(turned);
}

TEST_F(TweenTest, PathPassesThroughEveryPointAtSteadySpeedAndEndsOnTheLast) {
  GameObject& o = Make("O");
  const std::vector<Vec3> points = {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  Tweens::MovePath(o.transform(), points, 1).SetEase(Ease::Linear);
  // Starts far away so that the first measured distance replaces it.
  std::vector<float> nearest(points.size(), 1e9f);
  std::vector<float> steps;
  Vec3 last = o.transform().position();
  for (int frame = 0; frame < 600; ++frame) {
    // The straight legs add up to 6, so a frame covers about 0.01. A point may fall between two
    // frames, hence the 0.01 allowed for the nearest approach.
    Frames(1, 1.0f / 600);
    const Vec3 p = o.transform().position();
    for (std::size_t i = 0; i < points.size(); ++i)
      nearest[i] = std::min(nearest[i], Distance(p, points[i]));
    // The last step is left out because it lands on the end point and may be of a different
    // length.
    if (frame < 599) steps.push_back(Distance(p, last));
    last = p;
  }
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_LT(nearest[i], 0.01f) << "point " << i;
  EXPECT_EQ(o.transform().position(), points.back());
  const auto [slowest, fastest] = std::minmax_element(steps.begin(), steps.end());
  // Walked by its own parameter this curve is 1.77 times faster between the corners than at them.
  EXPECT_LT(*fastest / *slowest, 1.3f) << "steady speed through the arc-length table";
}

TEST_F(TweenTest, LocalPathStartsFromTheLocalPositionAndRepeatedStartIsHarmless) {
  GameObject& parent = Make("Parent", {100, 100, 0});
  GameObject& star = parent.CreateChild("Star");
  star.transform().setLocalPosition({10, 10, 0});
  // The star's own path starts with its own position, as the level-up star's does.
  Tweens::LocalMovePath(star.transform(), {{10, 10, 0}, {-90, -40, 0}, {0, 150, 0}}, 0.8f, 10);
  Frames(1, 0.01f);
  const Vec3 early = star.transform().localPosition();
  // The first point equals the start, which makes a stretch of no length. The object must neither
  // wait there nor get a NaN from it; a NaN would fail this comparison as well.
  EXPECT_LT(early.x, 10) << "on its way to the second point";
  EXPECT_LT(early.y, 10);
  Seconds(1);
  EXPECT_EQ(star.transform().localPosition(), Vec3(0, 150, 0));
  // The parent stands at (100, 100), so the local end (0, 150) is (100, 250) in the world.
  EXPECT_EQ(star.transform().position(), Vec3(100, 250, 0));
}

TEST_F(TweenTest, ScaleRotateAndLocalMoveShortcuts) {
  GameObject& parent = Make("Parent", {5, 0, 0});
  GameObject& o = parent.CreateChild("O");
  Tweens::Scale(o.transform(), 0.f, 1).SetEase(Ease::Linear);
  Tweens::RotateZ(o.transform(), 90, 1).SetEase(Ease::Linear);
  Tweens::LocalMove(o.transform(), {0, 200, 0}, 1).SetEase(Ease::Linear);
  // Halfway through: scale from 1 to 0.5, rotation to 45 and local y to 100. These halves are
  // exact in float, so no tolerance is needed. The parent's x of 5 shows up in the world position.
  Frames(2, 0.25f);
  EXPECT_EQ(o.transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(o.transform().localEulerAngles().z, 45);
  EXPECT_EQ(o.transform().position(), Vec3(5, 100, 0));
}

TEST_F(TweenTest, PopInOvershootsThenSettles) {
  GameObject& o = Make("Item");
  o.transform().setLocalScale({0, 0, 0});
  Tweens::Scale(o.transform(), 1.f, 0.3f).SetEase(Ease::OutBack);
  float largest = 0;
  // 18 frames of 1/60 s are exactly the 0.3 s of the tween. OutBack peaks near 1.1, and 1.05
  // leaves room for frames that miss the peak.
  for (int frame = 0; frame < 18; ++frame) {
    Frames(1);
    largest = std::max(largest, o.transform().localScale().x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_EQ(o.transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, ColourAndFadeShareATargetWithoutFighting) {
  auto& tint = Make("Label").AddComponent<Tinted>();
  tint.setColor({1, 0, 0, 1});
  Tweens::ColorTo(tint, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
  Tweens::Fade(tint, 0, 1).SetEase(Ease::Linear);
  Frames(2, 0.25f);
  const Color half = tint.color();
  EXPECT_NEAR(half.r, 0.5f, 1e-5);
  EXPECT_NEAR(half.b, 0.5f, 1e-5);
  EXPECT_NEAR(half.a, 0.5f, 1e-5) << "the fade owns the alpha";
  Frames(2, 0.25f);
  // Red, green and blue come from ColorTo, alpha from Fade; the alpha of 1 in ColorTo's target
  // does not win.
  EXPECT_EQ(tint.color(), Color(0, 0, 1, 0));
}

TEST_F(TweenTest, WidgetShortcutsDriveTheirAccessors) {
  GameObject& ui = Make("Canvas");
  auto& group = ui.AddComponent<FadingGroup>();
  auto& panel = ui.AddComponent<Panel>();
  auto& bar = ui.AddComponent<Bar>();
  // Outside the range 10 to 20, so a callback that did not run would be noticed.
  float seen = -1;
  Tweens::Fade(group, 0.f, 1).SetEase(Ease::Linear);
  Tweens::AnchorMove(panel, {0, -300}, 1).SetEase(Ease::Linear);
  Tweens::ValueTo(bar, 3.f, 0.9f);
  Tweens::Float(ui, 10, 20, 1, [&](float v) { seen = v; }).SetEase(Ease::Linear);
  Frames(2, 0.25f);
  EXPECT_NEAR(group.alpha(), 0.5f, 1e-5);
  EXPECT_NEAR(panel.anchoredPosition().y, -150, 1e-3);
  EXPECT_NEAR(seen, 15, 1e-5);
  Frames(2, 0.25f);
  EXPECT_EQ(group.alpha(), 0);
  EXPECT_EQ(panel.anchoredPosition(), Vec2(0, -300));
  // This tween lasts 0.9 s, so it ends inside the fourth frame and must still stop at exactly 3.
  EXPECT_EQ(bar.value(), 3);
  EXPECT_EQ(seen, 20);
}

TEST_F(TweenTest, FloatEndsWithItsOwner) {
  GameObject& owner = Make("Owner");
  int writes = 0;
  TweenHandle h = Tweens::Float(owner, 0, 1, 1, [&](float) { ++writes; });
  Frames(1, 0.25f);
  EXPECT_EQ(writes, 1);
  // Destruction takes effect at the end of the next frame, which is why that frame still writes.
  // Left alone, the tween would have written four times.
  world().Destroy(owner);
  Frames(4, 0.25f);
  EXPECT_EQ(writes, 2) << "one more write in the frame it was destroyed, then none";
  EXPECT_FALSE(h.IsActive());
}

}  // namespace
