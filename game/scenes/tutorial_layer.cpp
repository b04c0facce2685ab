/*
 * Builds what the tutorial shows over the game's interface: a canvas, pointers with a ringed hole
 * and a caption, message cards, and buttons that lead to a step. The builders create the objects
 * and hand references to them to a TutorialPointer on a node that starts inactive. The canvas
 * comes first, then a pointer, then any card for it, because a card takes its place in the drawing
 * order from the pointer's dimming.
 */
#include "game/scenes/tutorial_layer.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/button_animation_controller.hpp"
#include "game/presentation/scale_animation_coin.hpp"
#include "game/scenes/ui_kit.hpp"
#include "game/tutorial/cartoon_mask_ui.hpp"
#include "game/tutorial/tutorial_button.hpp"
#include "game/tutorial/tutorial_pointer.hpp"

namespace game {
namespace {

using ui::Anchor;

// Where a pointer's pieces sit, canvas units (their looks are kPointerLook's).
struct PointerPieces {
  ui::Box hole{Anchor::Center, {0, 0}, {200, 200}};
  ui::Box caption{Anchor::Center, {0, 0}, kPointerLook.captionSize};
  float captionRadius = 40;
  ui::Box captionText{Anchor::Stretch, {0, 0}, {-40, -16}};
  ui::Box hand{Anchor::Center, {0, 0}, kPointerLook.handSize};
  // A card's message under its top, its button over its bottom.
  ui::Box cardText{
      Anchor::Top, {0, -24}, {kPointerLook.cardSize.x - 80, kPointerLook.cardTextHeight}};
  // The button spans 30 to 160 units above the card's bottom, so on a 360-high card it starts 200
  // below the top. The message ends at 24 + 160 = 184, which leaves 16 between them.
  ui::Box cardButton{Anchor::Bottom, {0, 30}, kPointerLook.cardButtonSize};
  float cardButtonText = 50;
};
constexpr PointerPieces kPieces;

// The ring over the control; it breathes a little, the hole it marks does not.
eng::RectTransform& BuildHole(eng::GameObject& pointer) {
  eng::GameObject& hole = ui::Node(pointer, "Hole", kPieces.hole);
  eng::Image& ring =
      ui::Panel(hole, "Ring", ui::kFill, eng::Color::Clear(), kPointerLook.ringRadius);
  ring.outlineColor = kPointerLook.ring;
  ring.outlineWidth = kPointerLook.ringWidth;
  ring.raycastTarget = false;
  // The animation sits on the ring and not on its parent: a 200-unit ring grows to 212 while the
  // hole's own rect, which the dimming's mask is given, keeps its size.
  auto& breath = ring.gameObject().AddComponent<ScaleAnimationCoin>();
  breath.scaleStart = {1, 1, 1};
  breath.scaleEnd = {1.06f, 1.06f, 1};
  breath.duration = 0.5f;
  return eng::EnsureRectTransform(hole);
}

void BuildCaption(eng::GameObject& pointer, TutorialPointer& component) {
  eng::Image& panel = ui::Panel(pointer, "Caption", kPieces.caption, palette::kInk.WithAlpha(0.88f),
                                kPieces.captionRadius);
  panel.outlineColor = kPointerLook.ring;
  panel.raycastTarget = false;
  eng::Text& text =
      ui::NumberLabel(panel.gameObject(), "Text", "", ui::kFill, kPointerLook.captionText);
  ui::Place(text.gameObject(), kPieces.captionText);
  component.caption = text;
  component.captionPanel = panel.rectTransform();
}

eng::GameObject& PointerNode(eng::GameObject& layer, const std::string& name) {
  eng::GameObject& node = ui::Node(layer, name, ui::kFill);
  node.SetActive(false);
  return node;
}

}  // namespace

eng::GameObject& BuildTutorialLayer(eng::World& world) {
  return ui::MakeCanvas(world, "Tutorial", kTutorialCanvasOrder).gameObject();
}

TutorialPointer& BuildPointer(eng::GameObject& layer, int step, std::vector<PointerStop> stops) {
  eng::GameObject& node = PointerNode(layer, "Pointer_" + std::to_string(step));
  auto& pointer = node.AddComponent<TutorialPointer>();
  pointer.stops = std::move(stops);

  // Siblings are drawn in order, so the dimming is created first and the ring, hand and caption
  // land over it.
  eng::GameObject& dim = ui::Node(node, "Dim", ui::kFill);
  auto& mask = dim.AddComponent<CartoonMaskUI>();
  mask.setColor(kPointerLook.dim);
  pointer.dim = dim;
  pointer.hole = BuildHole(node);
  // The mask and the pointer share one rect, so moving the hole moves the gap and the ring
  // together.
  mask.mask = pointer.hole;

  eng::Image& hand = ui::Picture(node, "Hand", "tutorial_hand", kPieces.hand);
  // Place left the pivot at the centre. With it at the fingertip, about 69 units from the left and
  // 185 from the bottom of the 210-unit box, the hand's position is where the finger points.
  hand.rectTransform().setPivot(kPointerLook.fingertip);
  pointer.hand = hand.rectTransform();
  BuildCaption(node, pointer);
  return pointer;
}

TutorialPointer& BuildHint(eng::GameObject& layer, const std::string& name, PointerStop stop) {
  eng::GameObject& node = PointerNode(layer, name);
  auto& pointer = node.AddComponent<TutorialPointer>();
  // Overrides what the caller passed: a hint builds no dimming and no hand, so those two
  // references stay unset.
  stop.dims = false;
  pointer.stops = {std::move(stop)};
  pointer.hole = BuildHole(node);
  BuildCaption(node, pointer);
  return pointer;
}

eng::Button& BuildTutorialCard(TutorialPointer& pointer, const std::string& name,
                               const std::string& message, const std::string& buttonLabel,
                               eng::Vec2 position) {
  const PointerLook& look = kPointerLook;
  eng::Image& card = ui::Panel(pointer.gameObject(), name + "Card", Anchor::Center, position,
                               look.cardSize, palette::kSand);
  card.raycastTarget = false;
  eng::Text& text =
      ui::Label(card.gameObject(), "Message", message, kPieces.cardText, look.cardText);
  text.bold = true;
  text.wrap = true;
  eng::Button& button =
      ui::MakeButton(card.gameObject(), name, buttonLabel, kPieces.cardButton, palette::kGrassDark);
  // Replaces the size MakeButton derived from the button's height.
  ui::ButtonLabel(button).fontSize = kPieces.cardButtonText;
  button.gameObject().AddComponent<ButtonAnimationController>();
  // Over the dimming, under the ring and the hand.
  card.gameObject().SetSiblingIndex(pointer.dim ? pointer.dim->siblingIndex() + 1 : 0);
  return button;
}

// Adds to the button's actions, so the click sound from MakeButton stays. Call it once per button:
// a second call would add another component and send a second step.
void LeadsToStep(eng::Button& button, int step) {
  auto& lead = button.gameObject().AddComponent<TutorialButton>();
  const eng::Ref<TutorialButton> leadRef(lead);
  button.AddClickAction(lead, "TutorialButton.SendStepNumberTutorial",
                        [leadRef, step] { leadRef->SendStepNumberTutorial(step); });
}

}  // namespace game
