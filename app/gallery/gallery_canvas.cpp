/*
 * Lays out the gallery's canvas as a title bar and a column of sections, each placed by a fixed
 * distance from the top. The sections stand 16 units apart, so changing one's height means moving
 * all those below it. Whatever is to be animated is handed to GalleryMotion as a reference while
 * it is built, and the tweens start later, in that component's Start. Only the sparks on the Burst
 * button run without it.
 */
#include "app/gallery/gallery_canvas.hpp"

#include <string>

#include "app/gallery/gallery_motion.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/palette.hpp"
#include "game/scenes/ui_kit.hpp"

namespace app {
namespace {

namespace palette = game::palette;
namespace ui = game::ui;
using eng::Vec2;
using ui::Anchor;

// A sand panel with a small title, holding one section of the gallery.
eng::GameObject& Section(eng::GameObject& canvas, const std::string& name, float top,
                         float height) {
  // Y grows upward, so a distance down from the top is negated: a top of 126 becomes -126. The
  // stretch anchor takes the width from the canvas, and the size delta below then narrows it.
  eng::Image& panel = ui::Panel(canvas, name, Anchor::TopStretch, {0, -top}, {0, height},
                                palette::kSand.WithAlpha(0.92f));
  eng::RectTransform& rect = panel.rectTransform();
  rect.setSizeDelta({-48, height});  // 24 in from each side
  // The background ignores the pointer, which leaves it to the controls placed on top.
  panel.raycastTarget = false;
  return panel.gameObject();
}

void Caption(eng::GameObject& parent, const std::string& text, Vec2 position, float width) {
  ui::Label(parent, "Caption", text, Anchor::TopLeft, position, {width, 36}, 26);
}

// The bar is 110 high and the first section starts at 126, which leaves the same gap as between
// sections. Its label is stretched over the bar, so its own size is zero.
void BuildTitle(eng::GameObject& canvas) {
  eng::Image& bar = ui::Panel(canvas, "Title", Anchor::TopStretch, {0, 0}, {0, 110},
                              palette::kInk.WithAlpha(0.6f), 0);
  bar.outlineWidth = 0;
  ui::NumberLabel(bar.gameObject(), "Text", "Engine gallery", Anchor::Stretch, {0, 0}, {0, 0},
                  ui::kTitleText);
}

void BuildLabelsAndPictures(eng::GameObject& canvas) {
  eng::GameObject& s = Section(canvas, "Labels", 126, 300);
  ui::Label(s, "Body28", "Body text, 28", Anchor::TopLeft, {24, -16}, {480, 40}, 28).alignment =
      eng::TextAlign::Left;
  ui::Label(s, "Body40", "Label, 40", Anchor::TopLeft, {24, -60}, {480, 52}, 40).alignment =
      eng::TextAlign::Left;
  eng::Text& number =
      ui::NumberLabel(s, "Number56", "1.2m coins", Anchor::TopLeft, {24, -116}, {480, 68}, 56);
  number.alignment = eng::TextAlign::Left;
  eng::Text& big =
      ui::NumberLabel(s, "Number72", "x25", Anchor::TopLeft, {24, -188}, {200, 90}, 72);
  big.alignment = eng::TextAlign::Left;
  big.outlineWidth = 6;
  eng::Text& wrapped = ui::Label(s, "Wrapped", "Wrapped text flows onto the next line",
                                 Anchor::TopLeft, {230, -186}, {290, 100}, 30);
  // Wrapping is switched on for this label alone; the other labels of the section stay on one
  // line.
  wrapped.wrap = true;
  wrapped.alignment = eng::TextAlign::Left;

  ui::Picture(s, "Star", "gallery_star", Anchor::TopLeft, {560, -24}, {150, 150});
  ui::Picture(s, "Coin", "gallery_coin", Anchor::TopLeft, {730, -24}, {150, 150});
  ui::Picture(s, "Fish", "gallery_fish_0", Anchor::TopLeft, {560, -186}, {150, 94});
  ui::Panel(s, "Panel", Anchor::TopLeft, {900, -24}, {110, 150}, palette::kGrass, 32);
  eng::Image& filled =
      ui::Panel(s, "Filled", Anchor::TopLeft, {730, -196}, {280, 60}, palette::kGold, 0);
  filled.type = eng::ImageType::Filled;
  // The caption below states this amount as fixed text, so the two have to be changed together.
  filled.fillAmount = 0.6f;
  Caption(s, "60% filled", {730, -258}, 280);
}

// Shows a button in its normal, pressed and disabled looks, and a fourth that sets off particles.
void BuildButtons(eng::GameObject& canvas, GalleryMotion& motion) {
  eng::GameObject& s = Section(canvas, "Buttons", 442, 170);
  const float width = 228, gap = 22;
  float x = 24;
  // Each call places a button at x and then moves x on by 250, so the order of the calls is the
  // order on screen: the four start at 24, 274, 524 and 774. The label also serves as the object's
  // name.
  auto next = [&](const std::string& label, eng::Color fill) -> eng::Button& {
    eng::Button& b = ui::MakeButton(s, label, label, Anchor::Left, {x, 0}, {width, 120}, fill);
    x += width + gap;
    return b;
  };
  next("Normal", palette::kGrassDark);
  // Only remembered here. GalleryMotion presses it when it starts.
  motion.pressed = &next("Pressed", palette::kGrassDark);
  next("Disabled", palette::kGrassDark).setInteractable(false);
  eng::Button& burst = next("Burst", palette::kCrystal);

  // Sparks over the canvas from the button, again and again, and at once on a tap.
  eng::GameObject& emitter = ui::Node(burst.gameObject(), "Sparks", Anchor::Center, {0, 0}, {1, 1});
  // Speeds and sizes are on the canvas's scale, hence hundreds where the fountain in the world
  // uses single digits. Sparks live 0.9 seconds in a cycle of 1.5, so one burst is gone before the
  // loop brings the next.
  eng::ParticleSystem& sparks = emitter.AddComponent<eng::ParticleSystem>(
      eng::ParticleSettings{.burstCount = 16,
                            .duration = 1.5f,
                            .loop = true,
                            .playOnAwake = true,
                            .lifetime = 0.9f,
                            .startSpeedMin = 200,
                            .startSpeedMax = 420,
                            .spreadAngle = 360,
                            .gravity = 500,
                            .startSize = 22,
                            .endSizeFactor = 0.3f,
                            .color = palette::kGold,
                            .space = eng::DrawSpace::Overlay,
                            .overlayOrder = 1});
  eng::Ref<eng::ParticleSystem> sparksRef(sparks);
  // The action keeps its own copy of the reference, because the local one is gone by the time a
  // tap comes.
  burst.AddClickAction(sparks, "ParticleSystem.Play", [sparksRef] {
    // Stopping and clearing first removes the sparks still in flight, so a tap in the middle of
    // the loop shows a whole new burst from its beginning.
    sparksRef->Stop();
    sparksRef->Clear();
    sparksRef->Play();
  });
}

// Builds two sections, one for the slider and one for the scroll view.
void BuildSliderAndScroll(eng::GameObject& canvas, GalleryMotion& motion) {
  eng::GameObject& s = Section(canvas, "Slider", 628, 110);
  Caption(s, "Slider", {24, -34}, 140);
  eng::Slider& slider =
      ui::ProgressBar(s, "Bar", Anchor::Left, {180, 0}, {800, 44}, palette::kGrass);
  // The kit's progress bar becomes a slider once it accepts input and has a handle.
  slider.setInteractable(true);
  eng::Image& handle =
      ui::Panel(slider.gameObject(), "Handle", Anchor::Left, {0, 0}, {64, 64}, palette::kGold, 32);
  // With its pivot in the middle, the handle sits centred on the value instead of beside it.
  handle.rectTransform().setPivot({0.5f, 0.5f});
  slider.handleRect = &handle.rectTransform();
  // Set once the handle is attached. This is also the value from which GalleryMotion begins to
  // move the slider.
  slider.setValue(0.2f);
  motion.slider = &slider;

  eng::GameObject& view = Section(canvas, "ScrollView", 754, 210);
  eng::GameObject& viewport = ui::Node(view, "Viewport", Anchor::Stretch, {0, 0}, {0, 0});
  eng::EnsureRectTransform(viewport).setSizeDelta({-20, -20});  // inside the panel's outline
  // Cuts the row off at the viewport's edges; without it the items scrolled out of view would be
  // drawn across the rest of the canvas.
  viewport.AddComponent<eng::RectMask>();
  eng::ScrollRect& scroll = view.AddComponent<eng::ScrollRect>();
  scroll.viewport = &eng::EnsureRectTransform(viewport);
  eng::GameObject& content = ui::Node(viewport, "Content", Anchor::Left, {0, 0}, {100, 180});
  eng::HorizontalLayoutGroup& row = content.AddComponent<eng::HorizontalLayoutGroup>();
  row.padding = {20, 20, 0, 0};
  row.spacing = 20;
  row.childAlignment = eng::ChildAlignment::MiddleLeft;
  // The content takes its width from its row, so the 100 it was created with is only a start.
  // Twelve items of 160, eleven gaps of 20 and 40 of padding make 2180, wider than the viewport,
  // which gives the view something to scroll.
  row.fitWidth = true;
  scroll.content = &eng::EnsureRectTransform(content);
  // Counting from 1 makes the numbers run from 25 to 300, and odd and even items differ in colour
  // so that the movement is easy to see.
  for (int i = 1; i <= 12; ++i) {
    eng::Image& item = ui::Panel(content, "Item" + std::to_string(i), Anchor::Left, {0, 0},
                                 {160, 170}, i % 2 ? palette::kWaterLight : palette::kGrass);
    ui::Picture(item.gameObject(), "Coin", "gallery_coin", Anchor::Top, {0, -12}, {96, 96});
    ui::NumberLabel(item.gameObject(), "Count", std::to_string(i * 25), Anchor::Bottom, {0, 8},
                    {150, 54}, 40);
  }
  motion.scroll = &scroll;
}

void BuildGroupAndLayout(eng::GameObject& canvas, GalleryMotion& motion) {
  eng::GameObject& s = Section(canvas, "Groups", 980, 150);
  eng::Image& faded =
      ui::Panel(s, "FadingGroup", Anchor::Left, {24, 0}, {380, 110}, palette::kCrystal);
  // The group sits on the panel, so its label fades together with it.
  motion.fading = &faded.gameObject().AddComponent<eng::CanvasGroup>();
  ui::NumberLabel(faded.gameObject(), "Text", "Fading group", Anchor::Stretch, {0, 0}, {0, 0}, 40);

  // Five cells of 92 and four gaps of 16 take 524 of the row's 580, so centring leaves 28 free at
  // each end.
  eng::GameObject& row = ui::Node(s, "HorizontalLayout", Anchor::Left, {430, 0}, {580, 110});
  eng::HorizontalLayoutGroup& layout = row.AddComponent<eng::HorizontalLayoutGroup>();
  layout.spacing = 16;
  layout.childAlignment = eng::ChildAlignment::MiddleCenter;
  const eng::Color colours[] = {palette::kWater, palette::kGrass, palette::kGold, palette::kWood,
                                palette::kAlert};
  int i = 0;
  for (const eng::Color c : colours) {
    // The position is left at zero because the layout group places the cells.
    ui::Panel(row, "Cell" + std::to_string(i++), Anchor::Left, {0, 0}, {92, 92}, c, 24);
  }
}

void BuildEasing(eng::GameObject& canvas, GalleryMotion& motion) {
  // Rounds up, so an odd count puts the extra curve in the left column: 31 curves would make 16
  // rows, with 15 of them filled on the right.
  constexpr int kRows = (eng::kEaseCount + 1) / 2;
  constexpr float kRowHeight = 38;
  eng::GameObject& s = Section(canvas, "Easing", 1146, kRows * kRowHeight + 20);
  for (int i = 0; i < eng::kEaseCount; ++i) {
    // The cast needs the Ease values to run from 0 without gaps.
    const auto ease = static_cast<eng::Ease>(i);
    const float x = i < kRows ? 16 : 524;
    // The remainder starts the right column at the top again. With 16 rows, curve 17 lands in the
    // second row on the right, at y -48.
    const float y = -10 - kRowHeight * static_cast<float>(i % kRows);
    eng::Text& name =
        ui::Label(s, std::string(eng::EnumName(ease)), std::string(eng::EnumName(ease)),
                  Anchor::TopLeft, {x, y}, {170, kRowHeight}, 24);
    name.alignment = eng::TextAlign::Left;
    // The track is as long as the dot's travel of 260 plus its width of 34, so the dot stops flush
    // with both ends. The offsets put the middle of both 19 below y, halfway down the row.
    ui::Panel(s, "Track", Anchor::TopLeft, {x + 180, y - kRowHeight / 2 + 3}, {294, 6},
              palette::kInk.WithAlpha(0.25f), 3)
        .outlineWidth = 0;
    eng::Image& dot =
        ui::Picture(s, "Dot", "gallery_dot", Anchor::TopLeft, {x + 180, y - 2}, {34, 34});
    motion.dots.push_back(EasingDot{ease, &dot.rectTransform(), 260});
  }
}

}  // namespace

// Expects a GalleryMotion that has not started yet, since the builders fill in the references it
// reads when it does.
void BuildGalleryCanvas(eng::World& world, GalleryMotion& motion) {
  eng::GameObject& canvas = ui::MakeCanvas(world, "Canvas").gameObject();
  BuildTitle(canvas);
  BuildLabelsAndPictures(canvas);
  BuildButtons(canvas, motion);
  BuildSliderAndScroll(canvas, motion);
  BuildGroupAndLayout(canvas, motion);
  BuildEasing(canvas, motion);
}

}  // namespace app
