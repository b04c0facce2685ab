// The camera keeps the width of a 9:16 view whole on a narrower screen and shows more height
// instead; at 9:16 and wider it shows its orthographic height.

#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.hpp"

namespace render_test {
namespace {

class CameraTest : public RenderTest {};

TEST_F(CameraTest, AScreenNarrowerThanNineBySixteenKeepsTheWidthAndShowsMoreHeight) {
  struct Case {
    int width, height;
    float visibleWidth, visibleHeight;
  };
  // orthographicSize 5: ten units of height, 5.625 of width at 9:16.
  const Case cases[] = {
      {540, 960, 5.625f, 10},          // the desktop's frame
      {1170, 2532, 5.625f, 12.1731f},  // a phone held upright, 390 x 844 at 3x
      {1000, 500, 20, 10},             // wider than 9:16: the height decides
      {900, 1600, 5.625f, 10},         // 9:16 at another size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    world().Service<eng::Screen>().SetSize(c.width, c.height);
    const eng::Rect seen = camera->VisibleWorldRect();
    EXPECT_NEAR(seen.width, c.visibleWidth, 1e-3f);
    EXPECT_NEAR(seen.height, c.visibleHeight, 1e-3f);
    EXPECT_NEAR(camera->VisibleHalfHeight() * 2, c.visibleHeight, 1e-3f);
    // The projection agrees both ways.
    const eng::Vec3 corner = camera->ScreenToWorldPoint({float(c.width), float(c.height), 0});
    const eng::Vec3 back = camera->WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, c.width, 1e-2f);
    EXPECT_NEAR(back.y, c.height, 1e-2f);
  }
}

TEST_F(CameraTest, WithoutANarrowestAspectTheHeightAloneDecides) {
  camera->narrowestAspect = 0;
  world().Service<eng::Screen>().SetSize(1170, 2532);
  EXPECT_NEAR(camera->VisibleWorldRect().height, 10, 1e-3f);
}

}  // namespace
}  // namespace render_test
