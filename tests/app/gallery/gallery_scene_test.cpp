/*
 * Runs the gallery scene on the headless backend and checks what it draws and that its easing dots
 * move. The fixture's constructor sets the art folder and registers the scene before loading it by
 * name, so each test starts with the scene loaded. Each test then makes its own backend, which
 * advances the frames.
 */
#include "app/gallery/gallery_scene.hpp"

#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "app/gallery/gallery_motion.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/world_fixture.hpp"

namespace app {
namespace {

class GalleryTest : public testing_support::WorldTest {
 protected:
  GalleryTest() {
    world().Service<eng::SpriteLibrary>().SetArtFolder(LK_CONTENT_DIR "/art");
    RegisterGalleryScene(world());
    world().LoadScene(kGalleryScene);
  }
};

TEST_F(GalleryTest, DrawsEveryKindOfCommandWithoutAWarning) {
  eng::HeadlessBackend backend(world());
  backend.RunFrames(30);
  const eng::DrawList& list = backend.BuildDrawList();
  std::set<std::size_t> kinds;
  int sprites = 0, texts = 0;
  for (const eng::DrawCommand& c : list.commands()) {
    // index() tells which alternative of the variant a command holds. The set reaches the
    // variant's size only if every alternative was drawn, so a new kind of command fails this test
    // until the gallery shows it.
    kinds.insert(c.index());
    sprites += std::holds_alternative<eng::SpriteCommand>(c);
    texts += std::holds_alternative<eng::TextCommand>(c);
  }
  EXPECT_EQ(kinds.size(), std::variant_size_v<eng::DrawCommand>)
      << "sprites, rectangles, texts and clips";
  EXPECT_GT(sprites, 20);  // pictures, easing dots, world sprites, coin particles
  EXPECT_GT(texts, 30);    // labels, buttons, scroll items, curve names
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 0);
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
}

TEST_F(GalleryTest, EveryEasingCurveMovesItsDot) {
  eng::HeadlessBackend backend(world());
  backend.RunFrames(2);
  const GalleryMotion* motion = world().FindObjectOfType<GalleryMotion>();
  ASSERT_NE(motion, nullptr);
  // Asserted so that a curve without a dot stops the test here, before the positions are compared.
  ASSERT_EQ(motion->dots.size(), static_cast<std::size_t>(eng::kEaseCount));
  std::vector<float> start;
  // Positions are taken after two frames and compared by index after 0.8 more seconds, so a dot
  // that stands still is reported by its own text.
  for (const EasingDot& d : motion->dots) start.push_back(d.dot->anchoredPosition().x);
  backend.RunSeconds(0.8);
  for (std::size_t i = 0; i < motion->dots.size(); ++i) {
    EXPECT_NE(motion->dots[i].dot->anchoredPosition().x, start[i]) << motion->dots[i].ToString();
  }
}

}  // namespace
}  // namespace app
