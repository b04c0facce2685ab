#pragma once
// Builders for the scenes' user interface, with the look of the game: rounded panels with an ink
// outline, bold white labels with an outline on coloured buttons, popups over a dimmed screen.
// Sizes are canvas units of the 1080 x 1920 reference.

#include <string>

#include "engine/core/math.hpp"
#include "game/scenes/palette.hpp"

namespace eng {
class Button;
class Canvas;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Slider;
class Text;
class World;
}  // namespace eng

namespace game::ui {

// Where a rectangle hangs in its parent; point anchors put the pivot at the same corner.
enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  TopStretch,     // full width along the top, `size.y` high
  BottomStretch,  // full width along the bottom
  Stretch,        // the whole parent, inset by nothing
};

// One rectangle of a layout table: where it hangs in its parent, its position and its size.
struct Box {
  Anchor anchor = Anchor::Center;
  eng::Vec2 position{};
  eng::Vec2 size{};
};
// The whole of the parent.
inline constexpr Box kFill{Anchor::Stretch, {0, 0}, {0, 0}};
// A point at the parent's centre: an object that only carries components.
inline constexpr Box kHolder{Anchor::Center, {0, 0}, {0, 0}};

inline constexpr float kCornerRadius = 28;
inline constexpr float kOutlineWidth = 6;
inline constexpr float kBodyText = 44;
inline constexpr float kTitleText = 56;
inline constexpr float kBarNumberText = 64;
inline constexpr float kMinTouch = 120;
// The bar along the bottom of both scenes, under their list and scene buttons.
inline constexpr Box kBottomBar{Anchor::BottomStretch, {0, 0}, {0, 220}};

// Positions `object`'s rectangle (adding one if it has none).
eng::RectTransform& Place(eng::GameObject& object, Anchor anchor, eng::Vec2 position,
                          eng::Vec2 size);
// An empty rectangle under `parent`.
eng::GameObject& Node(eng::GameObject& parent, const std::string& name, Anchor anchor,
                      eng::Vec2 position, eng::Vec2 size);

// A root object with a canvas drawn in `order`.
eng::Canvas& MakeCanvas(eng::World& world, const std::string& name, int order = 0);

// A rounded panel (no sprite) with an ink outline.
eng::Image& Panel(eng::GameObject& parent, const std::string& name, Anchor anchor,
                  eng::Vec2 position, eng::Vec2 size, eng::Color fill,
                  float cornerRadius = kCornerRadius);
// A sprite from content/art, kept in shape.
eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                    Anchor anchor, eng::Vec2 position, eng::Vec2 size);
eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text,
                 Anchor anchor, eng::Vec2 position, eng::Vec2 size, float fontSize = kBodyText,
                 eng::Color color = palette::kInk);
// Bold white with an ink outline: readable over any art.
eng::Text& NumberLabel(eng::GameObject& parent, const std::string& name, const std::string& text,
                       Anchor anchor, eng::Vec2 position, eng::Vec2 size,
                       float fontSize = kBodyText);
// A rounded coloured button with a centred label object named "Label".
eng::Button& MakeButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                        Anchor anchor, eng::Vec2 position, eng::Vec2 size, eng::Color fill);
// The label a MakeButton made.
eng::Text& ButtonLabel(eng::Button& button);
// A display-only bar: a rounded back and a fill whose width follows the value.
eng::Slider& ProgressBar(eng::GameObject& parent, const std::string& name, Anchor anchor,
                         eng::Vec2 position, eng::Vec2 size, eng::Color fill,
                         eng::Color back = {0.1f, 0.15f, 0.2f, 0.6f});
// The same, placed by a layout table's box.
eng::RectTransform& Place(eng::GameObject& object, const Box& box);
eng::GameObject& Node(eng::GameObject& parent, const std::string& name, const Box& box);
eng::Image& Panel(eng::GameObject& parent, const std::string& name, const Box& box, eng::Color fill,
                  float cornerRadius = kCornerRadius);
eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                    const Box& box);
eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text,
                 const Box& box, float fontSize = kBodyText, eng::Color color = palette::kInk);
eng::Text& NumberLabel(eng::GameObject& parent, const std::string& name, const std::string& text,
                       const Box& box, float fontSize = kBodyText);
eng::Button& MakeButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                        const Box& box, eng::Color fill);
eng::Slider& ProgressBar(eng::GameObject& parent, const std::string& name, const Box& box,
                         eng::Color fill);

// A red dot on the top-right corner of a button, hidden at first.
eng::GameObject& NotificationDot(eng::GameObject& button);

struct Popup {
  eng::GameObject& root;   // inactive until shown; full screen
  eng::GameObject& panel;  // the centred panel
  eng::Text& title;
  eng::Button& close;        // top right of the panel; hides the popup
  eng::GameObject& content;  // below the title, inside the panel
};
struct PopupPanel {
  eng::GameObject& panel;
  eng::Text& title;
  eng::Button& close;
};
// The inside of a popup on `root`, which covers what the popup dims: the dim (a tap on it
// closes the popup when `closeOnDim`), the centred panel with its title and its close button.
// The root is hidden.
PopupPanel FillPopup(eng::GameObject& root, const std::string& title, eng::Vec2 panelSize,
                     bool closeOnDim = true);
// A popup centred over a dimmed screen; a tap on the dimmed area closes it when `closeOnDim`.
Popup MakePopup(eng::GameObject& canvas, const std::string& name, const std::string& title,
                eng::Vec2 panelSize, bool closeOnDim = true);

// A burst of `count` pictures flying up and falling from the centre of `parent` (an element of
// the interface), drawn over the interface of the world and under the screen's bars.
eng::ParticleSystem& OverlayBurst(eng::GameObject& parent, const std::string& name,
                                  const std::string& sprite, int count);

}  // namespace game::ui
