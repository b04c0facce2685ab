#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_particles.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using eng::Color;
using eng::DrawList;
using eng::Rect;
using eng::RectCommand;
using eng::SpriteCommand;
using eng::TextCommand;

// One letter per command: S sprite, R rectangle, T text, ( push clip, ) pop clip.
std::string Shape(const DrawList& list) {
  std::string out;
  for (const eng::DrawCommand& c : list.commands()) {
    out += std::visit(
        [](const auto& command) {
          using C = std::decay_t<decltype(command)>;
          if constexpr (std::is_same_v<C, SpriteCommand>) return 'S';
          if constexpr (std::is_same_v<C, RectCommand>) return 'R';
          if constexpr (std::is_same_v<C, TextCommand>) return 'T';
          if constexpr (std::is_same_v<C, eng::PushClipCommand>) return '(';
          return ')';
        },
        c);
  }
  return out;
}

template <class C>
const C& At(const DrawList& list, std::size_t index) {
  if (index >= list.size()) throw std::out_of_range("no draw command " + std::to_string(index));
  return std::get<C>(list.commands()[index]);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class CanvasDrawTest : public ui_testing::UiTest {
 protected:
  eng::Canvas& canvas = MakeCanvas();
  eng::GameObject& root = canvas.gameObject();
};

TEST_F(CanvasDrawTest, DrawsInHierarchyOrderScaledToPixels) {
  eng::Image& panel = MakeImage(root, "Panel", {0, 0}, {600, 400});
  panel.cornerRadius = 28;
  panel.outlineColor = Color::Black();
  panel.outlineWidth = 6;
  eng::Text& title = MakeRect(panel.gameObject(), "Title", {0, 100}, {500, 100})
                         .gameObject()
                         .AddComponent<eng::Text>();
  title.setText("Pond 2");
  title.fontSize = 56;
  title.bold = true;
  title.outlineColor = Color::Black();
  title.outlineWidth = 4;
  eng::Image& icon = MakeImage(panel.gameObject(), "Icon", {-200, 0}, {100, 100});
  icon.sprite = "pond_open";
  eng::Image& hidden = MakeImage(panel.gameObject(), "Hidden", {0, 0}, {10, 10});
  hidden.gameObject().SetActive(false);

  const DrawList list = DrawFrame();
  ASSERT_EQ(Shape(list), "RTS");
  const auto& rect = At<RectCommand>(list, 0);
  ExpectRect(rect.dest, {120, 380, 300, 200});
  EXPECT_FLOAT_EQ(rect.cornerRadius, 14);
  EXPECT_FLOAT_EQ(rect.outlineWidth, 3);
  const auto& text = At<TextCommand>(list, 1);
  EXPECT_EQ(text.text, "Pond 2");
  EXPECT_FLOAT_EQ(text.fontSize, 28);
  EXPECT_FLOAT_EQ(text.outlineWidth, 2);
  EXPECT_TRUE(text.bold);
  ExpectRect(text.dest, {145, 505, 250, 50});
  EXPECT_EQ(text.color, eng::Text::kInk);
  const auto& sprite = At<SpriteCommand>(list, 2);
  EXPECT_EQ(sprite.sprite, "pond_open");
  ExpectRect(sprite.dest, {145, 455, 50, 50});
  EXPECT_FLOAT_EQ(sprite.rotation, 0);

  // Siblings follow their order; turning an object turns its sprite.
  icon.gameObject().SetAsFirstSibling();
  icon.transform().setLocalEulerAngles({0, 0, 30});
  const DrawList again = DrawFrame();
  ASSERT_EQ(Shape(again), "RST");
  EXPECT_NEAR(At<SpriteCommand>(again, 1).rotation, 30, 1e-3f);
  ExpectRect(At<SpriteCommand>(again, 1).dest, {145, 455, 50, 50});
}

TEST_F(CanvasDrawTest, FadingGroupsMultiplyAlphaAndHideAtZero) {
  eng::Image& panel = MakeImage(root, "Panel", {0, 0}, {600, 400});
  panel.setColor(Color(1, 0, 0, 0.8f));
  eng::Image& inner = MakeImage(panel.gameObject(), "Inner", {0, 0}, {100, 100});
  auto& outer = panel.gameObject().AddComponent<eng::CanvasGroup>();
  outer.setAlpha(0.5f);
  inner.gameObject().AddComponent<eng::CanvasGroup>().setAlpha(0.5f);

  DrawList list = DrawFrame();
  ASSERT_EQ(Shape(list), "RR");
  EXPECT_FLOAT_EQ(At<RectCommand>(list, 0).fill.a, 0.4f);
  EXPECT_FLOAT_EQ(At<RectCommand>(list, 1).fill.a, 0.25f);
  EXPECT_EQ(panel.color(), Color(1, 0, 0, 0.8f));  // the image's own colour is untouched

  outer.setAlpha(0);
  EXPECT_EQ(Shape(DrawFrame()), "");
}

TEST_F(CanvasDrawTest, FilledImagesShowTheirLeftPart) {
  eng::Image& bar = MakeImage(root, "Bar", {0, 0}, {400, 40});
  bar.type = eng::ImageType::Filled;
  bar.fillAmount = 0.25f;
  bar.cornerRadius = 20;
  DrawList list = DrawFrame();
  ASSERT_EQ(Shape(list), "R");
  ExpectRect(At<RectCommand>(list, 0).dest, {170, 470, 50, 20});
  EXPECT_FLOAT_EQ(At<RectCommand>(list, 0).cornerRadius, 10);

  bar.sprite = "bar_fill";
  list = DrawFrame();
  ASSERT_EQ(Shape(list), "(S)");
  ExpectRect(std::get<eng::PushClipCommand>(list.commands()[0]).rect, {170, 470, 50, 20});
  ExpectRect(At<SpriteCommand>(list, 1).dest, {170, 470, 200, 20});

  bar.fillAmount = 0;
  EXPECT_EQ(Shape(DrawFrame()), "");
}

TEST_F(CanvasDrawTest, PreservedAspectKeepsTheSpriteShapeAroundThePivot) {
  const lk_test::TempFolder art;
  {
    std::ofstream svg(art / "coin.svg");  // twice as wide as high
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"></svg>)";
  }
  world().Service<eng::SpriteLibrary>().SetArtFolder(art.path());
  eng::Image& coin = MakeImage(root, "Coin", {0, 0}, {200, 200});
  coin.sprite = "coin";
  coin.preserveAspect = true;
  ExpectRect(At<SpriteCommand>(DrawFrame(), 0).dest, {220, 455, 100, 50});
  coin.sprite = "unknown";  // no such file: fills its rectangle
  ExpectRect(At<SpriteCommand>(DrawFrame(), 0).dest, {220, 430, 100, 100});
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 1);
}

TEST_F(CanvasDrawTest, ADisabledButtonIsGreyed) {
  eng::Image& face = MakeImage(root, "Buy", {0, 0}, {300, 150});
  const Color green = Color::Hex(0x58D68D);
  face.setColor(green);
  auto& button = face.gameObject().AddComponent<eng::Button>();
  EXPECT_EQ(At<RectCommand>(DrawFrame(), 0).fill, green);
  button.setInteractable(false);
  const Color greyed = At<RectCommand>(DrawFrame(), 0).fill;
  EXPECT_EQ(greyed, eng::GreyedColor(green));
  EXPECT_NEAR(greyed.r, greyed.g, 0.1f);  // drained of its green
  EXPECT_LT(greyed.g, green.g);
}

TEST_F(CanvasDrawTest, AClippingRectangleWrapsWhatLiesBelowIt) {
  eng::RectTransform& view = MakeRect(root, "Viewport", {0, 0}, {400, 200});
  view.gameObject().AddComponent<eng::RectMask>();
  MakeImage(view.gameObject(), "Inside", {0, 0}, {100, 100});
  MakeImage(view.gameObject(), "FarAway", {1000, 0}, {100, 100});
  MakeImage(root, "After", {0, 0}, {10, 10});
  const DrawList list = DrawFrame();
  ASSERT_EQ(Shape(list), "(R)R");  // the far one lies wholly outside and is skipped
  ExpectRect(std::get<eng::PushClipCommand>(list.commands()[0]).rect, {170, 430, 200, 100});
}

// Each frame draws the tree as it is then: objects shown, hidden, made, destroyed or moved
// since the last frame, parts switched off, and a clip that ends with its own subtree.
TEST_F(CanvasDrawTest, EachFrameDrawsTheTreeAsItIsThen) {
  eng::Image& panel = MakeImage(root, "Panel", {0, 0}, {600, 400});
  panel.gameObject().AddComponent<eng::RectMask>();
  eng::Image& first = MakeImage(panel.gameObject(), "First", {0, 0}, {10, 10});
  eng::Text& second = MakeRect(panel.gameObject(), "Second", {0, 50}, {200, 40})
                          .gameObject()
                          .AddComponent<eng::Text>();
  second.setText("Level 2");
  eng::Image& after = MakeImage(root, "After", {0, -300}, {50, 50});
  after.sprite = "pond_open";
  EXPECT_EQ(Shape(DrawFrame()), "(RRT)S");  // the clip holds the panel's own picture too

  second.gameObject().SetActive(false);
  MakeImage(first.gameObject(), "Badge", {0, 0}, {5, 5}).sprite = "badge";
  EXPECT_EQ(Shape(DrawFrame()), "(RRS)S");

  world().Destroy(first.gameObject());
  Frames(1);
  second.gameObject().SetActive(true);
  second.setText("Level 3");
  EXPECT_EQ(Shape(DrawFrame()), "(RT)S");
  EXPECT_EQ(At<TextCommand>(DrawFrame(), 2).text, "Level 3");

  // Moved into the panel, 10, 20 canvas units from its centre; positions are read afresh.
  after.gameObject().SetParent(&panel.gameObject(), false);
  after.transform().setLocalPosition({10, 20, 0});
  panel.setEnabled(false);
  const DrawList list = DrawFrame();
  ASSERT_EQ(Shape(list), "(TS)");
  ExpectRect(At<SpriteCommand>(list, 2).dest, {262.5f, 477.5f, 25, 25});
}

// A list reused from frame to frame gives every command its defaults again and keeps the
// storage of its texts, so a warm frame allocates nothing.
TEST(DrawListTest, ReusedCommandsStartFromTheirDefaultsAndKeepTheirStorage) {
  DrawList list;
  TextCommand& text = list.Add<TextCommand>();
  text.text = "A label long enough to leave the string's own buffer";
  text.bold = true;
  text.outline = Color::Black();
  const std::size_t capacity = text.text.capacity();
  list.Add<SpriteCommand>().flipX = true;

  list.Clear();
  EXPECT_EQ(list.size(), 0u);
  TextCommand& again = list.Add<TextCommand>();
  EXPECT_EQ(again, TextCommand{});
  EXPECT_GE(again.text.capacity(), capacity);
  EXPECT_EQ(list.Add<RectCommand>(), RectCommand{}) << "another kind takes the place";
  EXPECT_EQ(list.Add<SpriteCommand>(), SpriteCommand{});
  EXPECT_EQ(list.size(), 3u);

  DrawList other;
  other.Add<TextCommand>();
  other.Add<RectCommand>();
  other.Add<SpriteCommand>();
  EXPECT_EQ(list, other);
  other.Add<SpriteCommand>().tint.a = 0.5f;
  EXPECT_FALSE(list == other);
}

// Slots that change kind from frame to frame hand their strings on: every command still
// starts from its defaults, whatever the slot held before.
TEST(DrawListTest, ASlotThatChangesKindStartsFromTheDefaults) {
  DrawList list;
  const std::string longName(40, 's');
  const std::string longText(40, 't');
  list.Add<SpriteCommand>().sprite = longName;
  list.Add<TextCommand>().text = longText;
  list.Add<RectCommand>().cornerRadius = 3;

  list.Clear();
  RectCommand& rect = list.Add<RectCommand>();  // was the sprite
  EXPECT_EQ(rect, RectCommand{});
  TextCommand& text = list.Add<TextCommand>();  // the same kind: kept, reset
  EXPECT_EQ(text, TextCommand{});
  SpriteCommand& sprite = list.Add<SpriteCommand>();  // was the rectangle: takes a spare string
  EXPECT_EQ(sprite, SpriteCommand{});
  EXPECT_GE(sprite.sprite.capacity(), longName.size()) << "the sprite name's storage came back";
  sprite.sprite = "pond";
  TextCommand& added = list.Add<TextCommand>();  // past the last frame's end
  EXPECT_EQ(added, TextCommand{});
  added.text = "coins";

  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(std::get<SpriteCommand>(list.commands()[2]).sprite, "pond");
  EXPECT_EQ(std::get<TextCommand>(list.commands()[3]).text, "coins");
}

// The canvas gathers its tree again only when that tree changes: changes elsewhere leave it
// alone, and whatever comes into or leaves the tree (or moves the canvas itself) still shows.
TEST_F(CanvasDrawTest, ObjectsMovedIntoOrOutOfTheCanvasTreeShowAtOnce) {
  MakeImage(root, "Panel", {0, 0}, {100, 100}).sprite = "panel";
  eng::GameObject& elsewhere = world().CreateObject("Elsewhere");
  eng::Image& badge = MakeImage(elsewhere, "Badge", {0, 0}, {50, 50});
  badge.sprite = "badge";
  ASSERT_EQ(Shape(DrawFrame()), "S");
  elsewhere.CreateChild("Noise").SetActive(false);  // another tree changes
  ASSERT_EQ(Shape(DrawFrame()), "S");

  badge.gameObject().SetParent(&root, false);
  DrawList list = DrawFrame();
  ASSERT_EQ(Shape(list), "SS");
  EXPECT_EQ(At<SpriteCommand>(list, 1).sprite, "badge");
  badge.gameObject().SetParent(&elsewhere, false);
  EXPECT_EQ(Shape(DrawFrame()), "S");

  root.SetParent(&elsewhere, false);  // the canvas itself joins the other tree
  EXPECT_EQ(Shape(DrawFrame()), "S");
  badge.gameObject().SetParent(&root, false);
  EXPECT_EQ(Shape(DrawFrame()), "SS");
  world().Destroy(badge.gameObject());
  Frames(1);
  EXPECT_EQ(Shape(DrawFrame()), "S");
}

TEST_F(CanvasDrawTest, CanvasesDrawInTheirOrder) {
  eng::Canvas& top = MakeCanvas("Top", 5);
  MakeImage(top.gameObject(), "TopPanel", {0, 0}, {100, 100}).sprite = "top";
  MakeImage(root, "BottomPanel", {0, 0}, {100, 100}).sprite = "bottom";
  const DrawList list = DrawFrame();
  ASSERT_EQ(Shape(list), "SS");
  EXPECT_EQ(At<SpriteCommand>(list, 0).sprite, "bottom");
  EXPECT_EQ(At<SpriteCommand>(list, 1).sprite, "top");
  top.gameObject().SetActive(false);
  EXPECT_EQ(Shape(DrawFrame()), "S");
}

}  // namespace

namespace {

TEST_F(CanvasDrawTest, ACanvasUnderAnotherIsPartOfItsTree) {
  eng::RectTransform& popup = MakeRect(root, "Popup", {100, 0}, {400, 400});
  auto& inner = popup.gameObject().AddComponent<eng::Canvas>();
  eng::Image& card = MakeImage(popup.gameObject(), "Card", {0, 0}, {200, 200});
  card.sprite = "card";
  const DrawList list = DrawFrame();
  ASSERT_EQ(Shape(list), "S");  // once, not once more by the inner canvas
  ExpectRect(At<SpriteCommand>(list, 0).dest, {270, 430, 100, 100});
  EXPECT_FALSE(inner.isRootCanvas());
  EXPECT_EQ(events().UiHitAt({320, 480}), &card.gameObject());
  std::vector<eng::UiHit> hits;
  canvases().Raycast({320, 480}, hits);
  EXPECT_EQ(hits.size(), 1u);
}

}  // namespace

namespace {

// A burst drawn with the canvas keeps the tree's order: over the panel it belongs to, under a
// popup opened later in the tree; and the pipeline does not draw it a second time.
TEST_F(CanvasDrawTest, ParticlesDrawnByTheCanvasSitBetweenWhatComesBeforeAndAfter) {
  MakeImage(root, "Panel", {0, 0}, {600, 400}).sprite = "panel";
  eng::GameObject& fx = MakeRect(root, "CoinFx", {0, 0}, {10, 10}).gameObject();
  auto& burst = fx.AddComponent<eng::ParticleSystem>();
  burst.space = eng::DrawSpace::Canvas;
  burst.sprite = "coin";
  burst.burstCount = 3;
  burst.startSize = 40;
  fx.AddComponent<eng::UiParticles>();
  MakeImage(root, "Popup", {0, 0}, {800, 800}).sprite = "popup";
  Frames(1);
  burst.Play();

  const DrawList list = DrawFrame();
  ASSERT_EQ(Shape(list), "SSSSS");
  EXPECT_EQ(At<SpriteCommand>(list, 0).sprite, "panel");
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(At<SpriteCommand>(list, i).sprite, "coin");
  EXPECT_EQ(At<SpriteCommand>(list, 4).sprite, "popup");
  EXPECT_NEAR(At<SpriteCommand>(list, 1).dest.width, 20, 1e-3f) << "canvas units, at scale 0.5";
  root.Find("Popup")->SetActive(false);
  EXPECT_EQ(events().UiHitAt({270, 480}), root.Find("Panel")) << "the particles take no hit";
}

}  // namespace
