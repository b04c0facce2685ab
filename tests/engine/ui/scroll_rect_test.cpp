/*
 * Checks how a ScrollRect turns pointer drags and normalised positions into the content's anchored
 * x, and how it limits and clips that content. The fixture builds canvas, frame, content and
 * scroll in member order, each hanging from an earlier one, then SetUp hands the content to the
 * scroll. At canvas scale 0.5 a pixel of finger travel is 2 units of content travel, so the tests
 * queue pixels and expect units.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using eng::RectTransform;
using eng::ScrollRect;
using ui_testing::Px;

// A 600-wide viewport (pixels 120..420) over 1800-wide content: 1200 units can be hidden.
class ScrollRectTest : public ui_testing::UiTest {
 protected:
  eng::Canvas& canvas = MakeCanvas();
  eng::Image& frame = MakeImage(canvas.gameObject(), "Track", {0, 0}, {600, 300});
  // With anchor and pivot both at the left middle, anchored x is 0 when the left edges meet and
  // -1200 when the right edges do.
  RectTransform& content =
      MakeRect(frame.gameObject(), "Content", {0, 0}, {1800, 300}, {0, 0.5f}, {0, 0.5f});
  ScrollRect& scroll = frame.gameObject().AddComponent<ScrollRect>();

  void SetUp() override { scroll.content = content; }
  float ContentLeftPixels() { return content.ScreenRect().x; }
  // A drag over a few frames, as a finger makes it.
  void Drag(float fromX, float toX) {
    // The press and each move get a frame of their own, and the last step (t = 1) reaches toX
    // before the release.
    input().QueuePointerDown({fromX, 480});
    Frames(1);
    for (const float t : {0.25f, 0.5f, 1.0f}) {
      input().QueuePointerMove({eng::Lerp(fromX, toX, t), 480});
      Frames(1);
    }
    input().QueuePointerUp({toX, 480});
    Frames(1);
  }
};

TEST_F(ScrollRectTest, TheNormalisedPositionSpansTheHiddenWidth) {
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
  scroll.setHorizontalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content.anchoredPosition().x, -600);
  // The viewport starts at pixel 120, and -600 units are 300 pixels to the left.
  EXPECT_FLOAT_EQ(ContentLeftPixels(), 120 - 300);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.5f);
  scroll.setHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content.ScreenRect().x + content.ScreenRect().width, 420);
  scroll.setHorizontalNormalizedPosition(3);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerAndStopsAtTheEnds) {
  Drag(400, 300);  // 100 pixels left: 200 units
  EXPECT_NEAR(content.anchoredPosition().x, -200, 1e-3f);
  // 200 of the 1200 hidden units is 1/6.
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1.0f / 6, 1e-5f);
  // 0.9 puts the content at -1080, so just 120 units are left before the end.
  scroll.setHorizontalNormalizedPosition(0.9f);
  Drag(400, 0);  // 800 units, far past the right end
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1, 1e-5f);
  Frames(10);  // no bounce back
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1, 1e-5f);
  scroll.setHorizontalNormalizedPosition(0.2f);
  Drag(150, 540);  // 780 units right, past the left end
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0, 1e-5f);

  // A swipe whose moves all arrive with the release still scrolls by its whole length.
  input().QueuePointerDown({400, 480});
  // The release is 50 pixels beyond this move. Stopping at the move would give -100, not -200.
  input().QueuePointerMove({350, 480});
  input().QueuePointerUp({300, 480});
  Frames(2);
  EXPECT_NEAR(content.anchoredPosition().x, -200, 1e-3f);
}

TEST_F(ScrollRectTest, ContentPushedOutOfRangeIsBroughtBack) {
  content.setAnchoredPosition({-5000, 0});
  Frames(1);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1, 1e-5f);
}

TEST_F(ScrollRectTest, ContentNoWiderThanTheViewDoesNotScroll) {
  // 500 units fit in the 600-wide view, so there is no hidden width to divide by: the position
  // reads 0 and x stays at 50.
  content.setSizeDelta({500, 300});
  content.setAnchoredPosition({50, 0});
  scroll.setHorizontalNormalizedPosition(1);
  Drag(400, 200);
  EXPECT_FLOAT_EQ(content.anchoredPosition().x, 50);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  eng::Image& card = MakeImage(content.gameObject(), "Card", {200, 0}, {200, 200});
  card.rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  auto& button = card.gameObject().AddComponent<eng::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  // 200 units from the content's left edge is pixel 120 + 100 = 220.
  const eng::Vec2 onCard = card.rectTransform().ScreenRect().center();
  Tap(onCard);
  EXPECT_EQ(clicks, 1);
  Drag(onCard.x, onCard.x - 60);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(content.anchoredPosition().x, -120, 1e-3f);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);  // its press was let go
}

TEST_F(ScrollRectTest, TheViewportClipsWhatItHolds) {
  eng::Image& far = MakeImage(content.gameObject(), "Far", {1500, 0}, {200, 200});
  far.rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  const eng::Vec2 point = far.rectTransform().ScreenRect().center();
  EXPECT_EQ(events().UiHitAt(point), nullptr);  // outside the viewport
  // The image's centre moves from pixel 870 to 270, inside 120..420, so its rectangle is read
  // again for the second hit test.
  scroll.setHorizontalNormalizedPosition(1);
  EXPECT_EQ(events().UiHitAt(far.rectTransform().ScreenRect().center()), &far.gameObject());
}

}  // namespace
