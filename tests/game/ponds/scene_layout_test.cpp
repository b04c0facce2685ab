// Where the pond scene's camera may go: every stand panel can be brought into view clear of the
// bottom bar, the last one too.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "tests/game/ponds/pond_scene_fixture.hpp"

namespace {

class PondSceneLayoutTest : public ponds_test::PondSceneTest {};

TEST_F(PondSceneLayoutTest, TheLastStandPanelCanBeScrolledClearOfTheBottomBar) {
  world().store().SetInt("TutorialStep", 100);  // the bar is shown
  for (int id = 1; id <= 6; ++id) {
    world().store().SetInt("FishingAreaI_" + std::to_string(id), 1);
    world().store().SetInt("INVENTORY_" + std::to_string(id) + "_COUNTER", 1);
  }
  OpenScene();
  game::ScreenScroll& scroll = *world().FindObjectOfType<game::ScreenScroll>();
  eng::Transform& camera = scroll.camera->transform();
  const eng::Vec3 at = camera.position();
  camera.setPosition({at.x, scroll.minY, at.z});
  Frames(2);  // the panels follow their ponds

  const eng::Rect bar = eng::EnsureRectTransform(Object("PanelButtonSubMenu")).ScreenRect();
  const eng::Rect panel = eng::EnsureRectTransform(*Stand(6).inventoryFinish).ScreenRect();
  // Screen pixels, y up: the panel's lower edge lies above the bar's upper edge.
  EXPECT_GT(panel.y, bar.y + bar.height) << "pond 6's upgrade button must not hide under the bar";
  // The land goes on under it: the wood, not the bare backdrop, down to the bar.
  const eng::Vec3 lowest = scroll.camera->ScreenToWorldPoint({0, bar.y + bar.height, 0});
  EXPECT_GT(lowest.y, -29.6f) << "the landscape's last tile ends at -29.6";
}

}  // namespace
