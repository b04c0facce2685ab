/*
 * Checks which UI objects lie under a screen point, and in what order. The fixture builds two
 * overlapping images and two probe points. Each test changes the tree, a flag or the canvas order
 * and queries again at once, with no frame run in between. One helper lists every hit from front
 * to back, the other asks the event system for the topmost alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using eng::GameObject;
using eng::UiHit;
using eng::Vec2;
using ui_testing::Px;

class HitTest : public ui_testing::UiTest {
 protected:
  // Members initialise in declaration order: root needs the canvas and both images need root.
  eng::Canvas& canvas = MakeCanvas();
  GameObject& root = canvas.gameObject();
  // Two overlapping 400 x 400 panels, the second drawn later; they share canvas x 540..740.
  eng::Image& back = MakeImage(root, "Back", {0, 0}, {400, 400});
  eng::Image& front = MakeImage(root, "Front", {200, 0}, {400, 400});
  // Back spans x 340..740 and front 540..940, so 640 lies in both and 400 in back alone.
  const Vec2 overlap = Px(640, 960);
  const Vec2 backOnly = Px(400, 960);

  std::vector<GameObject*> All(Vec2 point) {
    std::vector<UiHit> hits;
    canvases().Raycast(point, hits);
    std::vector<GameObject*> objects;
    for (const UiHit& h : hits) objects.push_back(h.gameObject);
    return objects;
  }
  GameObject* Top(Vec2 point) { return events().UiHitAt(point); }
};

TEST_F(HitTest, OverlappingImagesAreHitTopmostFirst) {
  EXPECT_EQ(All(overlap), (std::vector<GameObject*>{&front.gameObject(), &back.gameObject()}));
  EXPECT_EQ(Top(backOnly), &back.gameObject());
  EXPECT_EQ(Top(Px(1000, 960)), nullptr);
  // A child is drawn over its parent; the sibling order decides between siblings.
  eng::Image& badge = MakeImage(back.gameObject(), "Badge", {100, 0}, {100, 100});
  EXPECT_EQ(Top(overlap), &front.gameObject());
  // The badge spans x 590..690, so it is under the point too, but it only rises above front when
  // its parent moves last and takes it along.
  back.gameObject().SetAsLastSibling();
  EXPECT_EQ(Top(overlap), &badge.gameObject());
  EXPECT_EQ(All(overlap).back(), &front.gameObject());
}

TEST_F(HitTest, WhatDoesNotBlockLetsTheHitThrough) {
  front.raycastTarget = false;
  EXPECT_EQ(Top(overlap), &back.gameObject());
  front.raycastTarget = true;
  front.setEnabled(false);
  EXPECT_EQ(Top(overlap), &back.gameObject());
  front.setEnabled(true);
  front.gameObject().SetActive(false);
  EXPECT_EQ(Top(overlap), &back.gameObject());
  front.gameObject().SetActive(true);
  // An invisible image still blocks, as a full-screen dimmer must.
  front.setColor(eng::Color::Clear());
  EXPECT_EQ(Top(overlap), &front.gameObject());
}

TEST_F(HitTest, AFadingGroupThatDoesNotBlockMakesItsWholeSubtreeTransparent) {
  eng::Image& icon = MakeImage(front.gameObject(), "Icon", {-100, 0}, {100, 100});
  auto& group = front.gameObject().AddComponent<eng::CanvasGroup>();
  group.setAlpha(0);
  EXPECT_EQ(Top(overlap), &icon.gameObject());  // faded out, yet it blocks
  group.blocksRaycasts = false;
  EXPECT_EQ(All(overlap), (std::vector<GameObject*>{&back.gameObject()}));
  // With the group disabled its blocksRaycasts of false no longer counts, so the icon is hit
  // again.
  group.setEnabled(false);
  EXPECT_EQ(Top(overlap), &icon.gameObject());
}

TEST_F(HitTest, AClippingRectangleLimitsHitsToItself) {
  eng::RectTransform& view = MakeRect(root, "Viewport", {0, -600}, {200, 200});
  view.gameObject().AddComponent<eng::RectMask>();
  eng::Image& wide = MakeImage(view.gameObject(), "Content", {0, 0}, {1000, 100});
  // The view spans x 440..640 and the content 40..1040, so 540 is inside both while 900 is inside
  // the content only.
  EXPECT_EQ(Top(Px(540, 360)), &wide.gameObject());
  EXPECT_EQ(Top(Px(900, 360)), nullptr);  // the content reaches there, clipped away
}

TEST_F(HitTest, ALaterCanvasOrOneOfHigherOrderIsOnTop) {
  eng::Canvas& popups = MakeCanvas("Popups", 0);
  eng::Image& popup = MakeImage(popups.gameObject(), "Popup", {0, 0}, {2000, 2000});
  EXPECT_EQ(Top(overlap), &popup.gameObject());
  canvas.setSortingOrder(1);
  // The popup is still hit, but now below both panels, which makes three hits.
  EXPECT_EQ(Top(overlap), &front.gameObject());
  EXPECT_EQ(All(overlap).size(), 3u);
}

TEST_F(HitTest, ObjectsPlacedSinceTheLastLayoutAreFoundWhereTheyWillBe) {
  eng::Image& late = MakeImage(root, "Late", {0, 0}, {10, 10});
  late.rectTransform().SetAnchors({0, 0}, {0, 0});  // the lower-left corner, numbers only
  // Centred on the corner, the image reaches 5 canvas units inwards, which is 2.5 pixels at scale
  // 0.5.
  EXPECT_EQ(Top({2, 2}), &late.gameObject());
}

}  // namespace
