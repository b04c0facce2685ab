/*
 * Checks how placement, sibling order and active state behave in a tree of GameObjects. The tests
 * build small trees through world(), then move, reorder or reparent objects and read back
 * positions, paths or activity. The expected positions follow one rule: a local point is scaled,
 * then rotated, then shifted by its parent, and the result goes through the same steps for the
 * next object up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::GameObject;
using eng::Vec3;
using testing_support::WorldTest;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

class HierarchyTest : public WorldTest {};

TEST_F(HierarchyTest, WorldPositionComposesParentScaleAndRotation) {
  GameObject& parent = world().CreateObject("P");
  parent.transform().setLocalPosition({10, 0, 1});
  parent.transform().setLocalScale({2, 2, 1});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  GameObject& child = parent.CreateChild("C");
  child.transform().setLocalPosition({1, 0, 0});
  // (1,0,0) is scaled to (2,0,0), turned 90 degrees to (0,2,0), then shifted by (10,0,1). Rotating
  // before scaling would give the same result here because x and y share one scale.
  ExpectNear(child.transform().position(), {10, 2, 1});
  child.transform().setPosition({0, 0, 0});
  ExpectNear(child.transform().position(), {0, 0, 0});
  ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint({3, 4, 0})),
             {3, 4, 0});
}

TEST_F(HierarchyTest, ReparentingKeepsWorldPlacementOrLocalValues) {
  GameObject& a = world().CreateObject("A");
  a.transform().setLocalPosition({5, 5, 0});
  a.transform().setLocalScale({2, 2, 1});
  GameObject& b = world().CreateObject("B");
  b.transform().setLocalPosition({1, 2, 0});
  // With true the world placement is kept, so the local values are recomputed: (1-5)/2 = -2 and
  // (2-5)/2 = -1.5, with local scale 0.5 to cancel the parent's 2.
  b.SetParent(&a, true);
  ExpectNear(b.transform().position(), {1, 2, 0});
  ExpectNear(b.transform().lossyScale(), {1, 1, 1});
  // With false the local values stay as they are, which exposes the numbers that the previous call
  // computed.
  b.SetParent(nullptr, false);
  EXPECT_EQ(b.parent(), nullptr);
  ExpectNear(b.transform().localPosition(), {-2, -1.5f, 0});
  EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
}

// World placements are kept between reads: every change above an object that was read
// already must still reach it, however deep, and a change to a deep object must not spoil its
// ancestors'.
TEST_F(HierarchyTest, AWorldPositionReadOnceFollowsEveryLaterChange) {
  GameObject& top = world().CreateObject("Top");
  GameObject& middle = top.CreateChild("Middle");
  GameObject& leaf = middle.CreateChild("Leaf");
  GameObject& other = world().CreateObject("Other");
  other.transform().setLocalPosition({100, 0, 0});
  leaf.transform().setLocalPosition({1, 0, 0});
  ExpectNear(leaf.transform().position(), {1, 0, 0});

  top.transform().setLocalPosition({10, 0, 0});
  ExpectNear(leaf.transform().position(), {11, 0, 0});
  ExpectNear(middle.transform().position(), {10, 0, 0});
  top.transform().Translate({0, 5, 0});
  ExpectNear(leaf.transform().position(), {11, 5, 0});
  // Scaling the middle object stretches the leaf's offset from 1 to 3, hence x = 10 + 3. The turn
  // of the top object then swings that offset onto y, giving (10, 5 + 3).
  middle.transform().setLocalScale({3, 3, 1});
  ExpectNear(leaf.transform().position(), {13, 5, 0});
  top.transform().Rotate({0, 0, 90});
  ExpectNear(leaf.transform().position(), {10, 8, 0});
  leaf.transform().setPosition({0, 0, 0});
  ExpectNear(leaf.transform().position(), {0, 0, 0});
  ExpectNear(middle.transform().position(), {10, 5, 0});
  // Puts back the local offset that setPosition replaced, so the sums below start from 1 again:
  // 100 + 3 * 1 = 103, then 3 without a parent.
  leaf.transform().setLocalPosition({1, 0, 0});

  middle.SetParent(&other, false);  // local values kept, a new chain above
  ExpectNear(leaf.transform().position(), {103, 0, 0});
  middle.SetParent(nullptr, false);
  ExpectNear(leaf.transform().position(), {3, 0, 0});
}

TEST_F(HierarchyTest, SiblingOrderFindAndPaths) {
  GameObject& root = world().CreateObject("Root");
  GameObject& x = root.CreateChild("X");
  GameObject& y = root.CreateChild("Y");
  root.CreateChild("Z");
  y.CreateChild("Deep");
  EXPECT_EQ(x.siblingIndex(), 0);
  // The order goes from X, Y, Z to Y, Z, X. Index 99 is past the end and is clamped to the last
  // place, giving Z, X, Y.
  x.SetAsLastSibling();
  EXPECT_EQ(root.child(2).name(), "X");
  y.SetSiblingIndex(99);
  EXPECT_EQ(root.child(2).name(), "Y");
  EXPECT_EQ(root.Find("Y/Deep")->Path(), "Root/Y/Deep");
  EXPECT_EQ(world().Find("Root/Y/Deep"), root.Find("Y/Deep"));
  // A bare name is found at depth too, without the path leading to it.
  EXPECT_EQ(world().Find("Deep"), root.Find("Y/Deep"));
  EXPECT_EQ(world().Find("Y/Nope"), nullptr);
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDeactivates) {
  GameObject& hidden = world().CreateObject("Hidden");
  hidden.SetActive(false);
  GameObject& o = world().CreateObject("O");
  o.SetParent(&hidden);
  // The object's own flag is untouched by the move; activity in the hierarchy also depends on the
  // parent, so detaching restores it without a SetActive call.
  EXPECT_TRUE(o.activeSelf());
  EXPECT_FALSE(o.activeInHierarchy());
  o.SetParent(nullptr);
  EXPECT_TRUE(o.activeInHierarchy());
}

}  // namespace
