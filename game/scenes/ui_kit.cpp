/*
 * Makes the interface's basic widgets in one common style: nodes, panels, pictures, labels,
 * buttons, progress bars, popups and particle bursts. Each widget starts as a child object that
 * Place positions from an anchor, an offset and a size; the larger ones are put together from the
 * smaller, so a button is a panel with a label and a popup is panels, a label and a close button.
 * The functions keep no state and return references to what they made, and callers adjust colours,
 * outlines or tap handling afterwards. Popups and notification dots start hidden and wait for
 * their owner to activate them.
 */
#include "game/scenes/ui_kit.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/sound_manager.hpp"

namespace game::ui {
namespace {

// Fractions of a rect, with y = 1 at the top. Where min and max are equal on an axis the object is
// pinned to that point; where they differ it stretches with its parent.
struct AnchorShape {
  eng::Vec2 min, max, pivot;
};

// The pivot matches the pinned point, so an offset runs from the parent's edge or corner to the
// same one of the object. TopRight with {30, 30} therefore puts the object's corner 30 units
// outside the parent's, and a negative offset moves it inside.
AnchorShape ShapeOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::TopLeft:
      return {{0, 1}, {0, 1}, {0, 1}};
    case Anchor::Top:
      return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
    case Anchor::TopRight:
      return {{1, 1}, {1, 1}, {1, 1}};
    case Anchor::Left:
      return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
    case Anchor::Center:
      return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    case Anchor::Right:
      return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
    case Anchor::BottomLeft:
      return {{0, 0}, {0, 0}, {0, 0}};
    case Anchor::Bottom:
      return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
    case Anchor::BottomRight:
      return {{1, 0}, {1, 0}, {1, 0}};
    case Anchor::TopStretch:
      return {{0, 1}, {1, 1}, {0.5f, 1}};
    case Anchor::BottomStretch:
      return {{0, 0}, {1, 0}, {0.5f, 0}};
    case Anchor::Stretch:
      return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
  }
  // Reached only by a value outside the enumerators, which is treated as Center.
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}

// A popup: its panel's title along the top and the close button over the corner, the content
// below the title inside the panel's edges.
struct PopupLayout {
  Box title{Anchor::TopStretch, {0, -24}, {0, 90}};
  Box close{Anchor::TopRight, {30, 30}, {kMinTouch, kMinTouch}};
  Box content{Anchor::Stretch, {0, -60}, {0, 0}};
  // Kept apart from the box because Place ignores sizes on stretched axes. In a panel 1000 high
  // the content is 832 high; shifted down by 60 it leaves 84 + 60 = 144 above and 84 - 60 = 24
  // below. The title ends at 24 + 90 = 114, so 30 units separate the two.
  eng::Vec2 contentSize{-48, -168};
};
constexpr PopupLayout kPopup;

constexpr Box kNotificationDot{Anchor::TopRight, {16, 16}, {44, 44}};
// Half of the dot's 44 units, which makes the square a circle.
constexpr float kNotificationDotRadius = 22;
constexpr Box kOverlayBurst{Anchor::Center, {0, 0}, {10, 10}};  // the point the burst leaves from

}  // namespace

// Anchors and pivot are set first, because the size and position that follow are measured against
// them.
eng::RectTransform& Place(eng::GameObject& object, Anchor anchor, eng::Vec2 position,
                          eng::Vec2 size) {
  eng::RectTransform& rect = eng::EnsureRectTransform(object);
  const AnchorShape shape = ShapeOf(anchor);
  rect.SetAnchors(shape.min, shape.max);
  rect.setPivot(shape.pivot);
  // A stretched axis takes the size as a change of the parent's size: 0 fills it.
  const bool stretchX = shape.min.x != shape.max.x;
  const bool stretchY = shape.min.y != shape.max.y;
  // A size passed for a stretched axis is dropped, not used as an inset. A caller that needs a
  // margin sets the size delta after this call, as MakePopup does.
  rect.setSizeDelta({stretchX ? 0 : size.x, stretchY ? 0 : size.y});
  rect.setAnchoredPosition(position);
  return rect;
}

eng::GameObject& Node(eng::GameObject& parent, const std::string& name, Anchor anchor,
                      eng::Vec2 position, eng::Vec2 size) {
  eng::GameObject& object = parent.CreateChild(name);
  Place(object, anchor, position, size);
  return object;
}

eng::Canvas& MakeCanvas(eng::World& world, const std::string& name, int order) {
  eng::GameObject& object = world.CreateObject(name);
  eng::EnsureRectTransform(object);
  eng::Canvas& canvas = object.AddComponent<eng::Canvas>();
  canvas.setSortingOrder(order);
  return canvas;
}

// Always gives the panel the ink outline and leaves raycastTarget alone, so callers that want no
// outline or no taps must change that on the returned image.
eng::Image& Panel(eng::GameObject& parent, const std::string& name, Anchor anchor,
                  eng::Vec2 position, eng::Vec2 size, eng::Color fill, float cornerRadius) {
  eng::Image& image = Node(parent, name, anchor, position, size).AddComponent<eng::Image>();
  image.setColor(fill);
  image.cornerRadius = cornerRadius;
  image.outlineColor = palette::kInk;
  image.outlineWidth = kOutlineWidth;
  return image;
}

eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                    Anchor anchor, eng::Vec2 position, eng::Vec2 size) {
  eng::Image& image = Node(parent, name, anchor, position, size).AddComponent<eng::Image>();
  image.sprite = sprite;
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// The font size is an upper limit while shrinkToFit is on. Taps are off so that a label lying on a
// button does not take the press.
eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text,
                 Anchor anchor, eng::Vec2 position, eng::Vec2 size, float fontSize,
                 eng::Color color) {
  eng::Text& label = Node(parent, name, anchor, position, size).AddComponent<eng::Text>();
  label.setText(text);
  label.fontSize = fontSize;
  label.setColor(color);
  label.raycastTarget = false;
  label.shrinkToFit = true;  // a long amount gets smaller rather than running out of its box
  return label;
}

eng::Text& NumberLabel(eng::GameObject& parent, const std::string& name, const std::string& text,
                       Anchor anchor, eng::Vec2 position, eng::Vec2 size, float fontSize) {
  eng::Text& label = Label(parent, name, text, anchor, position, size, fontSize, palette::kWhite);
  label.bold = true;
  label.outlineColor = palette::kInk;
  label.outlineWidth = 4;
  return label;
}

// The panel, the Button and the click sound share one object. Its text is a child that must stay
// named "Label", since ButtonLabel finds it by that name.
eng::Button& MakeButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                        Anchor anchor, eng::Vec2 position, eng::Vec2 size, eng::Color fill) {
  eng::Image& back = Panel(parent, name, anchor, position, size, fill);
  eng::Button& button = back.gameObject().AddComponent<eng::Button>();
  button.targetGraphic = &back;
  // Every press answers with a click, whatever else the button does.
  button.AddClickAction(button, "SoundManager.PlayFx",
                        [] { SoundManager::Play(FxTypes::BUTTONPRESS); });
  eng::Text& text = NumberLabel(back.gameObject(), "Label", label, kFill);
  // At most 45% of the height, so the text fits low buttons: 60 units high gives no more than 27.
  text.fontSize = std::min(kBodyText, size.y * 0.45f);
  return button;
}

// Needs a button from MakeButton, or one with a "Label" child that holds a Text; the result is
// dereferenced without a fallback.
eng::Text& ButtonLabel(eng::Button& button) {
  eng::GameObject* label = button.gameObject().Find("Label");
  return *eng::Ref<eng::Text>(label ? label->GetComponent<eng::Text>() : nullptr);
}

eng::Slider& ProgressBar(eng::GameObject& parent, const std::string& name, Anchor anchor,
                         eng::Vec2 position, eng::Vec2 size, eng::Color fill, eng::Color back) {
  // Half the height as the radius rounds the ends fully, 31 for a bar 62 high; the fill below uses
  // the same.
  eng::Image& background = Panel(parent, name, anchor, position, size, back, size.y / 2);
  background.raycastTarget = false;
  eng::Slider& slider = background.gameObject().AddComponent<eng::Slider>();
  eng::Image& bar = Panel(background.gameObject(), "Fill", kFill, fill, size.y / 2);
  bar.raycastTarget = false;
  slider.fillRect = &bar.rectTransform();
  return slider;
}

// The Box overloads from here on only unpack the box and forward, so changes in behaviour belong
// in the longer versions above.
eng::RectTransform& Place(eng::GameObject& object, const Box& box) {
  return Place(object, box.anchor, box.position, box.size);
}

eng::GameObject& Node(eng::GameObject& parent, const std::string& name, const Box& box) {
  return Node(parent, name, box.anchor, box.position, box.size);
}

eng::Image& Panel(eng::GameObject& parent, const std::string& name, const Box& box, eng::Color fill,
                  float cornerRadius) {
  return Panel(parent, name, box.anchor, box.position, box.size, fill, cornerRadius);
}

eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                    const Box& box) {
  return Picture(parent, name, sprite, box.anchor, box.position, box.size);
}

eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text,
                 const Box& box, float fontSize, eng::Color color) {
  return Label(parent, name, text, box.anchor, box.position, box.size, fontSize, color);
}

eng::Text& NumberLabel(eng::GameObject& parent, const std::string& name, const std::string& text,
                       const Box& box, float fontSize) {
  return NumberLabel(parent, name, text, box.anchor, box.position, box.size, fontSize);
}

eng::Button& MakeButton(eng::GameObject& parent, const std::string& name, const std::string& label,
                        const Box& box, eng::Color fill) {
  return MakeButton(parent, name, label, box.anchor, box.position, box.size, fill);
}

// Takes no track colour and uses the default; the longer version accepts one.
eng::Slider& ProgressBar(eng::GameObject& parent, const std::string& name, const Box& box,
                         eng::Color fill) {
  return ProgressBar(parent, name, box.anchor, box.position, box.size, fill);
}

eng::GameObject& NotificationDot(eng::GameObject& button) {
  eng::Image& dot =
      Panel(button, "NotificationDot", kNotificationDot, palette::kAlert, kNotificationDotRadius);
  dot.raycastTarget = false;
  dot.outlineWidth = 4;
  dot.gameObject().SetActive(false);
  return dot.gameObject();
}

// The dimming is created before the panel so that it lies beneath it. Closing only deactivates the
// root, so the popup keeps its contents and can be shown again.
PopupPanel FillPopup(eng::GameObject& root, const std::string& title, eng::Vec2 panelSize,
                     bool closeOnDim) {
  eng::Image& dim = Panel(root, "Dim", kFill, palette::kDim, 0);
  dim.outlineWidth = 0;
  eng::Ref<eng::GameObject> rootRef(root);
  // Without this the close button is the only control made here that hides the popup. The dimming
  // gets a bare Button, so no click sound is added to it.
  if (closeOnDim) {
    dim.gameObject().AddComponent<eng::Button>().AddClickAction(root, "Popup.Close", [rootRef] {
      if (rootRef) rootRef->SetActive(false);
    });
  }
  eng::Image& panel = Panel(root, "Panel", {Anchor::Center, {0, 0}, panelSize}, palette::kSand);
  eng::Text& heading = Label(panel.gameObject(), "Title", title, kPopup.title, kTitleText);
  heading.bold = true;
  eng::Button& close = MakeButton(panel.gameObject(), "Close", "X", kPopup.close, palette::kAlert);
  close.AddClickAction(root, "Popup.Close", [rootRef] {
    if (rootRef) rootRef->SetActive(false);
  });
  root.SetActive(false);
  return PopupPanel{panel.gameObject(), heading, close};
}

Popup MakePopup(eng::GameObject& canvas, const std::string& name, const std::string& title,
                eng::Vec2 panelSize, bool closeOnDim) {
  eng::GameObject& root = Node(canvas, name, kFill);
  const PopupPanel inside = FillPopup(root, title, panelSize, closeOnDim);
  eng::GameObject& content = Node(inside.panel, "Content", kPopup.content);
  // Has to follow Node, whose Place call has just set this stretched size to zero.
  eng::EnsureRectTransform(content).setSizeDelta(kPopup.contentSize);
  return Popup{root, inside.panel, inside.title, inside.close, content};
}

eng::ParticleSystem& OverlayBurst(eng::GameObject& parent, const std::string& name,
                                  const std::string& sprite, int count) {
  eng::GameObject& node = Node(parent, name, kOverlayBurst);
  auto& fx = node.AddComponent<eng::ParticleSystem>();
  fx.space = eng::DrawSpace::Overlay;
  fx.overlayOrder = 0;
  fx.sprite = sprite;
  fx.burstCount = count;
  fx.duration = 0.6f;
  fx.lifetime = 0.8f;
  fx.startSpeedMin = 300;
  fx.startSpeedMax = 650;
  fx.spreadAngle = 140;
  fx.gravity = 1100;
  fx.startSize = 56;
  // Particles shrink from 56 to 56 x 0.6 = 33.6 over their life.
  fx.endSizeFactor = 0.6f;
  return fx;
}

}  // namespace game::ui
