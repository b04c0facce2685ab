#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using eng::Rect;
using eng::RectTransform;
using eng::Vec2;
using ui_testing::UiTest;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct ScreenCase {
  int width, height;
  float scale;
  Vec2 canvasSize;
};

class CanvasScaleTest : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScaleTest, FitsTheWholeReferenceAndCentresTheCanvasObject) {
  const ScreenCase c = GetParam();
  world().Service<eng::Screen>().SetSize(c.width, c.height);
  eng::Canvas& canvas = MakeCanvas();
  canvas.LayoutNow();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale);
  EXPECT_FLOAT_EQ(canvas.size().x, c.canvasSize.x);
  EXPECT_FLOAT_EQ(canvas.size().y, c.canvasSize.y);
  const RectTransform& root = canvas.rectTransform();
  ExpectRect(root.ScreenRect(), {0, 0, float(c.width), float(c.height)});
  EXPECT_FLOAT_EQ(canvas.transform().position().x, c.width / 2.0f);
  EXPECT_FLOAT_EQ(canvas.transform().localScale().y, c.scale);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScreenCase{540, 960, 0.5f, {1080, 1920}},
                                           ScreenCase{1280, 960, 0.5f, {2560, 1920}},
                                           ScreenCase{1080, 1920, 1, {1080, 1920}},
                                           ScreenCase{540, 1440, 0.5f, {1080, 2880}}));

TEST_F(CanvasScaleTest, FollowsTheScreenWhenItIsResized) {
  eng::Canvas& canvas = MakeCanvas();
  RectTransform& corner =
      MakeRect(canvas.gameObject(), "Corner", {0, 0}, {100, 100}, {1, 1}, {1, 1});
  world().Service<eng::Screen>().SetSize(1280, 960);
  Frames(1);
  // The top-right corner stays at the top right of the wider screen.
  ExpectRect(corner.ScreenRect(), {1230, 910, 50, 50});
}

class RectLayoutTest : public UiTest {
 protected:
  eng::Canvas& canvas = MakeCanvas();
  eng::GameObject& root = canvas.gameObject();
};

TEST_F(RectLayoutTest, PointAnchorsWithPivotPlaceTheRectangleFromItsCorner) {
  RectTransform& r = MakeRect(root, "TopRight", {-20, -30}, {200, 100}, {1, 1}, {1, 1});
  canvas.LayoutNow();
  ExpectRect(r.rect(), {-200, -100, 200, 100});
  // Right edge at 1060 and top at 1890 canvas units, at half scale.
  ExpectRect(r.ScreenRect(), {430, 895, 100, 50});
  EXPECT_EQ(r.anchoredPosition(), (Vec2{-20, -30}));
}

TEST_F(RectLayoutTest, StretchedAnchorsFollowTheParentLessTheSizeDelta) {
  RectTransform& r = MakeRect(root, "Panel", {0, 0}, {-100, -200});
  r.SetAnchors({0, 0}, {1, 1});
  canvas.LayoutNow();
  EXPECT_FLOAT_EQ(r.width(), 980);
  EXPECT_FLOAT_EQ(r.height(), 1720);
  ExpectRect(r.ScreenRect(), {25, 50, 490, 860});

  // Half the width, anchored to the left half, with a left pivot.
  r.SetAnchors({0, 0}, {0.5f, 1});
  r.setPivot({0, 0.5f});
  r.setSizeDelta({0, 0});
  r.setAnchoredPosition({10, 0});
  ExpectRect(r.ScreenRect(), {5, 0, 270, 960});
}

TEST_F(RectLayoutTest, NestedRectanglesResolveAgainstTheirParents) {
  RectTransform& bar = MakeRect(root, "Bar", {0, 0}, {0, 220}, {0, 0}, {0.5f, 0});
  bar.SetAnchors({0, 0}, {1, 0});  // the bottom bar, full width, 220 high
  RectTransform& button =
      MakeRect(bar.gameObject(), "Button", {-24, 0}, {160, 160}, {1, 0.5f}, {1, 0.5f});
  RectTransform& dot = MakeRect(button.gameObject(), "Dot", {0, 0}, {40, 40}, {1, 1});
  canvas.LayoutNow();
  ExpectRect(bar.ScreenRect(), {0, 0, 540, 110});
  // 24 in from the right edge, centred in the bar: canvas x 896..1056, y 30..190.
  ExpectRect(button.ScreenRect(), {448, 15, 80, 80});
  // Centred on the button's top-right corner (1056, 190).
  ExpectRect(dot.ScreenRect(), {518, 85, 20, 20});

  // Growing the bar moves what hangs from it at once.
  bar.setSizeDelta({0, 300});
  ExpectRect(button.ScreenRect(), {448, 35, 80, 80});
}

}  // namespace

namespace {

TEST_F(RectLayoutTest, ScreenPointsAndLocalPointsRoundTrip) {
  RectTransform& r = MakeRect(root, "Panel", {100, -200}, {400, 300}, {0.5f, 0.5f}, {0, 0});
  r.transform().setLocalScale({2, 2, 1});
  canvas.LayoutNow();
  Vec2 local;
  // The pivot sits at canvas (640, 760), that is pixel (320, 380).
  ASSERT_TRUE(r.ScreenPointToLocalPoint({320, 380}, local));
  EXPECT_NEAR(local.x, 0, 1e-4f);
  EXPECT_NEAR(local.y, 0, 1e-4f);
  // One pixel is one canvas unit at scale 0.5 and object scale 2.
  ASSERT_TRUE(r.ScreenPointToLocalPoint({420, 330}, local));
  EXPECT_NEAR(local.x, 100, 1e-3f);
  EXPECT_NEAR(local.y, -50, 1e-3f);
  const eng::Vec3 back = r.transform().TransformPoint({local.x, local.y, 0});
  EXPECT_NEAR(back.x, 420, 1e-3f);
  EXPECT_NEAR(back.y, 330, 1e-3f);

  r.transform().setLocalScale({0, 0, 1});
  EXPECT_FALSE(r.ScreenPointToLocalPoint({420, 330}, local));
}

TEST_F(RectLayoutTest, APositionSetOnTheTransformBecomesTheAnchoredPosition) {
  RectTransform& label = MakeRect(root, "Label", {0, 0}, {200, 80}, {1, 1});
  canvas.LayoutNow();
  // Game code puts a label on a screen point, as one that follows a world object does.
  label.transform().setPosition({100, 200, 0});
  EXPECT_EQ(label.anchoredPosition(), (Vec2{200 - 1080, 400 - 1920}));
  Frames(1);
  EXPECT_FLOAT_EQ(label.transform().position().x, 100);
  EXPECT_FLOAT_EQ(label.transform().position().y, 200);
  ExpectRect(label.ScreenRect(), {50, 180, 100, 40});

  // And the numbers still rule afterwards: an anchored move shows at once.
  label.setAnchoredPosition({-100, -100});
  EXPECT_FLOAT_EQ(label.transform().position().x, 490);
  Frames(1);
  EXPECT_FLOAT_EQ(label.transform().position().x, 490);

  // An anchor change keeps the anchored position, the one adopted from a direct move too: the
  // centre of the screen seen from the top-right anchor, seen again from the centre anchor.
  label.transform().setPosition({270, 480, 0});
  label.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  EXPECT_EQ(label.anchoredPosition(), (Vec2{-540, -960}));
  EXPECT_FLOAT_EQ(label.transform().position().x, 0);
  EXPECT_FLOAT_EQ(label.transform().position().y, 0);
}

TEST_F(RectLayoutTest, SetSizeWithCurrentAnchorsGivesTheSizeWhateverTheStretch) {
  RectTransform& r = MakeRect(root, "Fill", {0, 0}, {0, 50});
  r.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
  EXPECT_FLOAT_EQ(r.width(), 540);
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(r.width(), 300);
  EXPECT_FLOAT_EQ(r.sizeDelta().x, -240);
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
  EXPECT_FLOAT_EQ(r.height(), 120);
}

TEST_F(RectLayoutTest, WidgetsAddTheRectangleTheyNeed) {
  eng::GameObject& bare = root.CreateChild("Bare");
  bare.AddComponent<eng::Image>();
  ASSERT_NE(bare.GetComponent<RectTransform>(), nullptr);
  EXPECT_FLOAT_EQ(bare.GetComponent<RectTransform>()->width(), 100);
}

// Counts the layout passes that reach its object.
class LayoutProbe : public eng::UiBehaviour {
  LK_COMPONENT(LayoutProbe)
 public:
  int runs = 0;
  unsigned uiRoles() const override { return eng::kUiLayout; }
  void OnCanvasLayout(const eng::UiLayoutState&) override { ++runs; }
};

// A frame lays out only what changed: nothing at all while the tree stands still, a subtree
// whose rectangle changed, one shown again after its parent changed size while it was hidden,
// and an object moved under another parent.
TEST_F(RectLayoutTest, OnlyWhatChangedIsLaidOutAgain) {
  RectTransform& panel = MakeRect(root, "Panel", {0, 0}, {-80, -80});
  panel.SetAnchors({0, 0}, {1, 1});  // the screen less 40 on each side
  LayoutProbe& outer = panel.gameObject().AddComponent<LayoutProbe>();
  RectTransform& corner =
      MakeRect(panel.gameObject(), "Corner", {0, 0}, {100, 100}, {1, 1}, {1, 1});
  LayoutProbe& inner = corner.gameObject().AddComponent<LayoutProbe>();
  Frames(2);
  const int outerRuns = outer.runs;
  const int innerRuns = inner.runs;
  EXPECT_GT(innerRuns, 0);
  Frames(5);
  EXPECT_EQ(outer.runs, outerRuns) << "a still tree is not laid out";
  EXPECT_EQ(inner.runs, innerRuns);

  corner.setSizeDelta({120, 120});
  Frames(1);
  EXPECT_EQ(outer.runs, outerRuns) << "a change lays out its own subtree only";
  EXPECT_GT(inner.runs, innerRuns);

  panel.gameObject().SetActive(false);
  world().Service<eng::Screen>().SetSize(1080, 960);  // canvas 2160 x 1920 at scale 0.5
  Frames(1);
  panel.gameObject().SetActive(true);
  Frames(1);
  ExpectRect(corner.ScreenRect(), {1000, 880, 60, 60});

  corner.gameObject().SetParent(&root, false);  // keeps its numbers, now in the canvas
  Frames(1);
  ExpectRect(corner.ScreenRect(), {1020, 900, 60, 60});
}

}  // namespace
