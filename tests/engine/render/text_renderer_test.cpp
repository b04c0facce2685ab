#include "engine/render/text_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace render_test {
namespace {

using eng::TextCommand;
using eng::TextRenderer;

class TextRendererTest : public RenderTest {};

TEST_F(TextRendererTest, ALabelIsPlacedSizedAndLayeredLikeASprite) {
  WriteSvg("body", 100, 100);
  eng::GameObject& figure = world().CreateObject("Figure");
  figure.transform().setLocalPosition({1, 2, 0});
  figure.transform().setLocalScale({2, 2, 1});
  auto& body = figure.AddComponent<eng::SpriteRenderer>();
  body.setSprite("body");
  body.setSortingOrder(5);
  eng::GameObject& tag = figure.CreateChild("Tag");
  auto& label = tag.AddComponent<TextRenderer>();
  label.setText("12");
  label.size = {1, 0.5f};
  label.pivot = {0.5f, 0};
  label.fontSize = 0.25f;
  label.outlineColor = eng::Color::Black();
  label.outlineWidth = 0.05f;
  label.setSortingOrder(4);  // behind the body

  Build();
  const auto texts = CommandsOf<TextCommand>();
  ASSERT_EQ(texts.size(), 1u);
  // (1, 2) at 96 pixels a unit, twice the size: 192 x 96 pixels standing on that point.
  ExpectRectNear(texts[0].dest, eng::Rect{270 + 96 - 96, 480 + 192, 192, 96});
  EXPECT_FLOAT_EQ(texts[0].fontSize, 0.25f * 96 * 2);
  EXPECT_FLOAT_EQ(texts[0].outlineWidth, 0.05f * 96 * 2);
  EXPECT_EQ(texts[0].text, "12");
  ASSERT_TRUE(std::holds_alternative<TextCommand>(list.commands().front()))
      << "the lower order draws first";

  label.setSortingOrder(6);
  Build();
  EXPECT_TRUE(std::holds_alternative<TextCommand>(list.commands().back()));
  EXPECT_EQ(label.InspectText(), "12");

  label.setText("");
  tag.transform().setLocalPosition({0, 40, 0});
  label.setText("far");
  Build();
  EXPECT_TRUE(CommandsOf<TextCommand>().empty()) << "off the screen: nothing drawn";
}

// The number of a carried item: drawn with the overlays, after every world drawable of any order,
// and after the carried picture of the same canvas order that was enabled before it.
TEST_F(TextRendererTest, ALabelDrawnOverTheCanvasesComesAfterTheWorldAndItsPicture) {
  WriteSvg("body", 100, 100);
  auto& ground = world().CreateObject("Ground").AddComponent<eng::SpriteRenderer>();
  ground.setSprite("body");
  ground.setSortingOrder(1000);
  eng::GameObject& carried = world().CreateObject("Carried");
  auto& picture = carried.AddComponent<eng::SpriteRenderer>();
  picture.setSprite("body");
  picture.DrawOverCanvases(10);
  auto& number = carried.CreateChild("Number").AddComponent<TextRenderer>();
  number.setText("3");
  number.setSortingOrder(-5);  // its world order no longer counts
  number.DrawOverCanvases(10);
  EXPECT_EQ(number.drawSpace(), eng::DrawSpace::Overlay);

  Build();
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_TRUE(std::holds_alternative<eng::SpriteCommand>(list.commands()[0]));
  EXPECT_TRUE(std::holds_alternative<eng::SpriteCommand>(list.commands()[1]));
  EXPECT_TRUE(std::holds_alternative<TextCommand>(list.commands()[2]));
}

}  // namespace
}  // namespace render_test
