#include "game/scenes/restaurant_opening.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/presentation/button_animation_controller.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/button_rest_open.hpp"
#include "game/restaurant/restaurant_open_slider.hpp"
#include "game/scenes/restaurant_room_layout.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;

// The strip in the pond scene, inside its restaurant button (300 x 150): the button's label on
// top, the bar under it.
struct StripLayout {
  ui::Box label{Anchor::Top, {0, -8}, {280, 60}};
  ui::Box bar{Anchor::Bottom, {0, 14}, {268, 60}};
  float barAlpha = 0.8f;
  float font = 40;
};
constexpr StripLayout kStrip;

// The room's closed look and the opening panel in it (room::kOpeningPanelSize): the title and the
// progress on top, the bar under them, and the button that takes the bar's place once it is full.
struct OpeningLayout {
  eng::Vec2 closedSign{170, 80};
  float closedSignRadius = 18;
  ui::Box title{Anchor::TopLeft, {32, -20}, {520, 76}};
  float titleFont = 48;
  ui::Box progress{Anchor::TopRight, {-32, -20}, {320, 76}};
  float progressFont = 52;
  ui::Box bar{Anchor::Bottom, {0, 40}, {room::kOpeningPanelSize.x - 64, 64}};
  ui::Box open{Anchor::Bottom, {0, 18}, {440, 140}};
  int burstCoins = 24;
};
constexpr OpeningLayout kOpening;

// The bar component on an object that stays active, its display under `display`.
RestaurantOpenSlider& MakeSlider(eng::GameObject& parent, const RestaurantInfoRef& info) {
  eng::GameObject& holder = ui::Node(parent, "RestaurantOpenSlider", ui::kHolder);
  auto& slider = holder.AddComponent<RestaurantOpenSlider>();
  slider.restaurantInfo = info;
  return slider;
}

}  // namespace

OpeningDisplay BuildOpeningDisplay(eng::GameObject& layer, const RestaurantInfoRef& info,
                                   ScreenScroll& scroll) {
  const OpeningLayout& at = kOpening;
  RestaurantOpenSlider& slider = MakeSlider(layer, info);
  slider.screenScroll = scroll;
  eng::GameObject& container = ui::Node(layer, "SliderRestOpen", ui::kFill);

  const eng::Rect& area = room::kRoom;
  // A picture, not a panel: it covers most of the screen, and a picture is one quad a frame.
  eng::Image& shade =
      ui::Picture(container, "ClosedShade", "restaurant_shade", Anchor::Center,
                  room::OnLayer(area.center()), {area.width * 100, area.height * 100});
  shade.preserveAspect = false;
  eng::Image& sign = ui::Panel(container, "ClosedSign",
                               {Anchor::Center, room::OnLayer(room::kClosedSign), at.closedSign},
                               palette::kAlert, at.closedSignRadius);
  sign.raycastTarget = false;
  ui::NumberLabel(sign.gameObject(), "Text", "CLOSED", ui::kFill);

  eng::Image& panel =
      ui::Panel(container, "OpeningPanel", Anchor::Center, room::OnLayer(room::kOpeningPanel),
                room::kOpeningPanelSize, palette::kSand);
  panel.raycastTarget = false;
  eng::GameObject& body = panel.gameObject();
  eng::Text& title = ui::Label(body, "TextTitleRest", "Earn coins to open", at.title, at.titleFont);
  title.bold = true;
  title.alignment = eng::TextAlign::Left;
  eng::Text& text =
      ui::NumberLabel(body, "OpenRestaurantText", "0 / 0", at.progress, at.progressFont);
  text.alignment = eng::TextAlign::Right;
  eng::Slider& bar = ui::ProgressBar(body, "OpenRestaurantSlider", at.bar, palette::kGold);
  eng::Button& open = ui::MakeButton(body, "ButtonRestOpen", "OPEN!", at.open, palette::kGrassDark);
  ui::ButtonLabel(open).fontSize = ui::kTitleText;
  auto& button = open.gameObject().AddComponent<ButtonRestOpen>();
  button.particleSystemCoin =
      ui::OverlayBurst(open.gameObject(), "CoinBurst", "coin_icon", at.burstCoins);
  // It pops as it appears, once the bar is full.
  open.gameObject().AddComponent<ButtonAnimationController>();
  open.gameObject().SetActive(false);

  slider.openRestaurantSlider = bar;
  slider.openRestaurantText = text;
  slider.openButtonRestaurant = open.gameObject();
  slider.textTitleRest = title.gameObject();
  return {slider, container, button};
}

RestaurantOpenSlider& BuildOpeningStrip(eng::GameObject& canvas, eng::Button& restaurantButton,
                                        const RestaurantInfoRef& info) {
  RestaurantOpenSlider& slider = MakeSlider(canvas, info);
  const StripLayout& at = kStrip;
  // A child of the button: it shrinks with the button while pressed and never takes its tap.
  eng::GameObject& strip = ui::Node(restaurantButton.gameObject(), "RestaurantOpening", ui::kFill);
  // The bar and its text go together; "Ready!" takes their place once the bar is full.
  eng::Image& title = ui::Panel(strip, "TextTitleRest", at.bar,
                                palette::kInk.WithAlpha(at.barAlpha), at.bar.size.y / 2);
  title.outlineWidth = 0;
  title.raycastTarget = false;
  eng::Slider& bar =
      ui::ProgressBar(title.gameObject(), "OpenRestaurantSlider", ui::kFill, palette::kGold);
  eng::Text& text =
      ui::NumberLabel(title.gameObject(), "OpenRestaurantText", "0 / 0", ui::kFill, at.font);
  eng::Text& ready = ui::NumberLabel(strip, "OpenInRestaurant", "Ready!", at.bar, at.font);
  ready.setColor(palette::kGold);
  ready.gameObject().SetActive(false);

  slider.openRestaurantSlider = bar;
  slider.openRestaurantText = text;
  slider.openButtonRestaurant = ready.gameObject();
  slider.textTitleRest = title.gameObject();
  // Once open, the strip has done its work.
  if (canvas.world().store().GetInt(keys::kRestaurantOpen, 0) != 0) {
    strip.SetActive(false);
  } else {
    eng::Text& label = ui::ButtonLabel(restaurantButton);
    ui::Place(label.gameObject(), at.label);
    label.fontSize = at.font;
  }
  return slider;
}

}  // namespace game
