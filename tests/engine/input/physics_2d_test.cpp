/*
 * Exercises point queries against box and circle colliders, the order in which overlapping hits
 * are returned, and the camera's mapping between world and screen. The collider tests place
 * objects in a fresh world, change one property at a time and query points just inside and just
 * outside the expected edge. Top() reduces a query to the frontmost object, so most expectations
 * compare object addresses. The camera test stands apart and uses no colliders.
 */
#include <gtest/gtest.h>

#include "engine/input/box_collider_2d.hpp"
#include "engine/input/circle_collider_2d.hpp"
#include "engine/input/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/screen.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::BoxCollider2D;
using eng::CircleCollider2D;
using eng::Collider2D;
using eng::GameObject;
using eng::Physics2D;
using eng::Vec2;

// A world drawable with a sorting layer and order, as a sprite renderer has.
class Drawable : public eng::Component, public eng::DrawSource {
  LK_COMPONENT(Drawable)
 public:
  Drawable(int layer, int order) : layer_(layer), order_(order) {}
  eng::DrawSpace drawSpace() const override { return eng::DrawSpace::World; }
  int sortingLayer() const override { return layer_; }
  int sortingOrder() const override { return order_; }
  // Left empty because hit ordering needs just the layer and order, not a picture.
  void Draw(eng::DrawContext&) override {}

 private:
  int layer_, order_;
};

class Physics2DTest : public testing_support::WorldTest {
 protected:
  // The collider is centred on the given point, so the default size reaches one unit to each side.
  GameObject& Box(const char* name, Vec2 at, Vec2 size = {2, 2}) {
    GameObject& o = world().CreateObject(name);
    o.transform().setLocalPosition(at);
    o.AddComponent<BoxCollider2D>().size = size;
    return o;
  }
  // Gives null when nothing is hit, which lets a miss be compared like any other result.
  GameObject* Top(Vec2 p) {
    Collider2D* c = Physics2D::OverlapPoint(world(), p);
    return c ? &c->gameObject() : nullptr;
  }
};

TEST_F(Physics2DTest, BoxFollowsOffsetScaleAndRotation) {
  GameObject& o = Box("Slot", {10, 0}, {2, 1});
  auto& box = *o.GetComponent<BoxCollider2D>();
  box.offset = {1, 0};
  // The offset puts the centre at x = 11, so a box 2 wide spans 10 to 12: 11.9 hits and 12.1
  // misses.
  EXPECT_EQ(Top({11.9f, 0.4f}), &o);
  EXPECT_EQ(Top({12.1f, 0}), nullptr);
  o.transform().setLocalScale({3, 2, 1});  // 6 x 2 around x = 13
  // The offset is scaled with the size: 10 + 1 x 3 = 13, and a width of 6 spans 10 to 16.
  EXPECT_EQ(Top({15.9f, 0.9f}), &o);
  EXPECT_EQ(Top({16.1f, 0}), nullptr);
  o.transform().setLocalScale({1, 1, 1});
  box.offset = {};
  o.transform().setLocalEulerAngles({0, 0, 90});  // now 1 wide and 2 high
  EXPECT_EQ(Top({10, 0.9f}), &o);
  EXPECT_EQ(Top({10.9f, 0}), nullptr);
  const eng::Rect bounds = box.WorldBounds();
  // The bounds follow the rotation: after a quarter turn the width of 2 becomes the height.
  EXPECT_NEAR(bounds.height, 2, 1e-5f);
}

TEST_F(Physics2DTest, CircleKeepsItsShapeAndTakesTheLargerScale) {
  GameObject& o = world().CreateObject("Coin");
  o.transform().setLocalPosition({0, 5});
  auto& circle = o.AddComponent<CircleCollider2D>();
  circle.radius = 1;
  // The distance from the centre is about 0.99 here and about 1.06 for the next point, on either
  // side of the radius of 1.
  EXPECT_EQ(Top({0.7f, 5.7f}), &o);
  EXPECT_EQ(Top({0.75f, 5.75f}), nullptr);  // inside the square, outside the circle
  o.transform().setLocalScale({0.5f, 2, 1});
  EXPECT_EQ(Top({1.9f, 5}), &o);  // radius 2 along x as well
  // The larger factor, 2, sets the radius, so the circle ends at y = 5 + 2 = 7.
  EXPECT_EQ(Top({0, 7.1f}), nullptr);
  // A parent's scale counts too.
  GameObject& parent = world().CreateObject("Parent");
  parent.transform().setLocalScale({3, 3, 1});
  o.SetParent(&parent, false);
  o.transform().setLocalScale({1, 1, 1});
  o.transform().setLocalPosition({0, 0});
  // The parent's scale of 3 turns the radius of 1 into 3 around the origin.
  EXPECT_EQ(Top({2.9f, 0}), &o);
  EXPECT_EQ(Top({3.1f, 0}), nullptr);
}

TEST_F(Physics2DTest, InactiveObjectsAndDisabledCollidersAreNeverHit) {
  GameObject& o = Box("A", {0, 0});
  o.GetComponent<BoxCollider2D>()->setEnabled(false);
  EXPECT_EQ(Top({0, 0}), nullptr);
  o.GetComponent<BoxCollider2D>()->setEnabled(true);
  EXPECT_EQ(Top({0, 0}), &o);
  o.SetActive(false);
  EXPECT_EQ(Top({0, 0}), nullptr);
  o.SetActive(true);
  world().Destroy(o);
  Frames(1);
  EXPECT_EQ(Top({0, 0}), nullptr);
}

TEST_F(Physics2DTest, TopmostFirstBySortingThenDepthThenHierarchy) {
  GameObject& first = Box("First", {0, 0});
  GameObject& second = Box("Second", {0, 0});
  GameObject& child = first.CreateChild("Child");
  child.AddComponent<BoxCollider2D>().size = {2, 2};
  // Equal in everything else: the later in the hierarchy wins, a child after its parent.
  auto all = Physics2D::OverlapPointAll(world(), {0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(&all[0]->gameObject(), &second);
  EXPECT_EQ(&all[1]->gameObject(), &child);
  EXPECT_EQ(&all[2]->gameObject(), &first);

  first.transform().setLocalPosition({0, 0, -1});  // nearer the camera, and so is its child
  // The child takes on the new depth and so ties with its parent, and hierarchy order then puts it
  // in front.
  EXPECT_EQ(Top({0, 0}), &child);

  first.AddComponent<Drawable>(0, 5);  // a higher order beats depth and hierarchy
  // The child does not share its parent's order of 5; if it did, it would tie again and win by
  // hierarchy.
  EXPECT_EQ(Top({0, 0}), &first);
  second.AddComponent<Drawable>(1, -10);  // a higher layer beats order
  // Layer 1 wins although order -10 is far below 5, since order is compared within a layer.
  EXPECT_EQ(Top({0, 0}), &second);
  EXPECT_EQ(Physics2D::OverlapPoint(world(), {5, 5}), nullptr);
}

TEST_F(Physics2DTest, CameraProjectionRoundTripsAtTwoSizes) {
  world().Service<eng::Screen>().SetSize(540, 960);
  GameObject& eye = world().CreateObject("Main Camera");
  eye.setTag("MainCamera");
  eye.transform().setLocalPosition({3, -2, -10});
  auto& camera = eye.AddComponent<eng::Camera>();
  for (const float size : {5.0f, 8.0f}) {
    camera.orthographicSize = size;
    // The orthographic size is half the visible height: size 5 gives 960 / 10 = 96 pixels per
    // unit, size 8 gives 60.
    const float pixelsPerUnit = 960 / (2 * size);
    const eng::Vec3 screen = camera.WorldToScreenPoint({4, 0, 0});
    // The point lies 1 unit right of and 2 above the camera at (3, -2). At size 5 that is (270 +
    // 96, 480 + 192) = (366, 672).
    EXPECT_NEAR(screen.x, 270 + pixelsPerUnit, 1e-3f);
    EXPECT_NEAR(screen.y, 480 + 2 * pixelsPerUnit, 1e-3f);
    EXPECT_GT(screen.z, 0);  // in front of the camera
    const eng::Vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 4, 1e-4f);
    EXPECT_NEAR(back.y, 0, 1e-4f);
    // The screen's corners are the visible world's corners.
    const eng::Vec3 corner = camera.ScreenToWorldPoint({540, 960, 0});
    EXPECT_NEAR(corner.y, -2 + size, 1e-4f);
    // Half the visible width is the size times the aspect ratio: 5 x 540 / 960 = 2.8125 units.
    EXPECT_NEAR(corner.x, 3 + size * 540 / 960, 1e-4f);
  }
  EXPECT_EQ(eng::Camera::Main(world()), &camera);
}

}  // namespace
