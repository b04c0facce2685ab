#include "engine/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.hpp"

namespace render_test {
namespace {

using eng::Rect;
using eng::SpriteCommand;
using eng::SpriteRenderer;

class SpriteRendererTest : public RenderTest {
 protected:
  SpriteRenderer& MakeSprite(const std::string& object, const std::string& sprite,
                             eng::Vec3 position = {}) {
    eng::GameObject& o = world().CreateObject(object);
    o.transform().setLocalPosition(position);
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.setSprite(sprite);
    return r;
  }
};

TEST_F(SpriteRendererTest, NativeSizeProjectsThroughTheCamera) {
  WriteSvg("coin", 100, 50);  // 1 x 0.5 units = 96 x 48 pixels
  MakeSprite("Coin", "coin", {1, 2, 0});
  Build();
  const auto sprites = CommandsOf<SpriteCommand>();
  ASSERT_EQ(sprites.size(), 1u);
  // Screen centre (270, 480) plus (1, 2) units at 96 pixels per unit.
  ExpectRectNear(sprites[0].dest, Rect{270 + 96 - 48, 480 + 192 - 24, 96, 48});
  EXPECT_EQ(sprites[0].sprite, "coin");
  EXPECT_FLOAT_EQ(sprites[0].rotation, 0);
}

TEST_F(SpriteRendererTest, ScaleRotationPivotAndExplicitSize) {
  WriteSvg("box", 200, 100);
  eng::GameObject& parent = world().CreateObject("Parent");
  parent.transform().setLocalScale({2, 2, 1});
  SpriteRenderer& r = MakeSprite("Box", "box");
  r.gameObject().SetParent(&parent, false);
  r.setColor(eng::Color::Red().WithAlpha(0.5f));
  Build();
  ExpectRectNear(CommandsOf<SpriteCommand>().at(0).dest,
                 Rect{270 - 192, 480 - 96, 384, 192});  // 4 x 2 units
  EXPECT_EQ(CommandsOf<SpriteCommand>().at(0).tint, eng::Color::Red().WithAlpha(0.5f));

  // An explicit size wins over the native one; the pivot at the bottom centre stands the
  // sprite on its position.
  r.setSize({1, 1});
  r.setPivot({0.5f, 0});
  Build();
  ExpectRectNear(CommandsOf<SpriteCommand>().at(0).dest, Rect{270 - 96, 480, 192, 192});

  // A quarter turn about the bottom pivot lays the sprite to the left of its position.
  r.transform().setLocalEulerAngles({0, 0, 90});
  r.transform().setLocalPosition({1, 0, 0});  // parent space: 2 units right in the world
  Build();
  const SpriteCommand turned = CommandsOf<SpriteCommand>().at(0);
  EXPECT_NEAR(turned.rotation, 90, 1e-3);
  ExpectRectNear(turned.dest, Rect{270 + 96 - 96, 480 - 96, 192, 192});
}

TEST_F(SpriteRendererTest, FlipsAndMirroringScale) {
  WriteSvg("fish", 100, 100);
  SpriteRenderer& r = MakeSprite("Fish", "fish");
  r.setFlipX(true);
  Build();
  EXPECT_TRUE(CommandsOf<SpriteCommand>().at(0).flipX);
  EXPECT_FALSE(CommandsOf<SpriteCommand>().at(0).flipY);
  // A negative y scale shows the picture upside down.
  r.setFlipX(false);
  r.transform().setLocalScale({1, -1, 1});
  Build();
  const SpriteCommand c = CommandsOf<SpriteCommand>().at(0);
  EXPECT_TRUE(c.flipY);
  EXPECT_FALSE(c.flipX);
  EXPECT_NEAR(c.rotation, 0, 1e-3);
  ExpectRectNear(c.dest, Rect{270 - 48, 480 - 48, 96, 96});
}

TEST_F(SpriteRendererTest, OffScreenDisabledTransparentAndEmptySpritesDrawNothing) {
  WriteSvg("tree", 100, 100);
  MakeSprite("FarRight", "tree", {3.4f, 0, 0});  // 270 + 326 - 48 > 540: off screen
  MakeSprite("Edge", "tree", {3.2f, 0, 0});      // its left edge is still on screen
  MakeSprite("Empty", "");
  MakeSprite("Clear", "tree").setColor(eng::Color::Clear());
  SpriteRenderer& disabled = MakeSprite("Disabled", "tree");
  disabled.setEnabled(false);
  MakeSprite("Inactive", "tree").gameObject().SetActive(false);
  Build();
  ASSERT_EQ(CommandsOf<SpriteCommand>().size(), 1u);
  disabled.setEnabled(true);
  Build();
  EXPECT_EQ(CommandsOf<SpriteCommand>().size(), 2u);
}

TEST_F(SpriteRendererTest, AMissingSpriteDrawsThePlaceholderSizeAndWarnsOnce) {
  MakeSprite("Ghost", "no_such_sprite");
  Build();
  Build();
  ExpectRectNear(CommandsOf<SpriteCommand>().at(0).dest, Rect{270 - 48, 480 - 48, 96, 96});
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 1);
}

TEST_F(SpriteRendererTest, SortedByLayerThenOrderThenDepth) {
  WriteSvg("s", 10, 10);
  struct Item {
    const char* name;
    int layer, order;
    float z;
  };
  // Registered in a shuffled order; the expected drawing order is a..f.
  for (const Item& i : {Item{"e", 1, 0, 0}, Item{"b", 0, 0, 5}, Item{"f", 1, 3, 0},
                        Item{"a", -1, 9, 0}, Item{"d", 0, 2, 0}, Item{"c", 0, 0, 1}}) {
    SpriteRenderer& r = MakeSprite(i.name, "s", {0, 0, i.z});
    r.setSortingLayer(i.layer);
    r.setSortingOrder(i.order);
    r.setSprite(i.name);
    WriteSvg(i.name, 10, 10);
  }
  Build();
  std::string drawn;
  for (const SpriteCommand& c : CommandsOf<SpriteCommand>()) drawn += c.sprite;
  EXPECT_EQ(drawn, "abcdef");
}

TEST_F(SpriteRendererTest, TheOrderFollowsEveryChangeFromFrameToFrame) {
  // Long names (past what a string holds inline) too: the list keeps their storage.
  const std::string names[] = {"sprite_number_one_", "sprite_number_two_", "sprite_number_three"};
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 3; ++i) {
    WriteSvg(names[i], 10, 10);
    sprites.push_back(&MakeSprite(names[i], names[i]));
    sprites.back()->setSortingOrder(i);
  }
  auto drawn = [&] {
    Build();
    std::vector<std::string> out;
    for (const SpriteCommand& c : CommandsOf<SpriteCommand>()) out.push_back(c.sprite);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(drawn(), (V{names[0], names[1], names[2]}));
  sprites[0]->setSortingOrder(5);  // to the front
  EXPECT_EQ(drawn(), (V{names[1], names[2], names[0]}));
  sprites[2]->setSortingOrder(-1);
  sprites[1]->setSprite(names[2]);  // a name whose storage the list kept from the last frame
  EXPECT_EQ(drawn(), (V{names[2], names[2], names[0]}));
  sprites[1]->setEnabled(false);
  WriteSvg("new", 10, 10);
  MakeSprite("New", "new").setSortingOrder(1);
  EXPECT_EQ(drawn(), (V{names[2], "new", names[0]}));
  EXPECT_EQ(drawn(), (V{names[2], "new", names[0]})) << "and again, unchanged";
}

}  // namespace
}  // namespace render_test
