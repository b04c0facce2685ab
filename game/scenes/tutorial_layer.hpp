#pragma once
// The tutorial's pointers of a scene, on a canvas of their own over the game's interface (below
// the offline-earnings panel and the scene fade, which cover everything): each pointer a hand,
// a dimming with a hole over the control and a caption, named "Pointer_" and its step.

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/scenes/palette.hpp"
#include "game/tutorial/pointer_stop.hpp"

namespace eng {
class Button;
class GameObject;
class World;
}  // namespace eng

namespace game {

class TutorialPointer;

inline constexpr int kTutorialCanvasOrder = 40;

// How a pointer looks, in canvas units of the 1080 x 1920 reference.
struct PointerLook {
  eng::Vec2 handSize{210, 210};
  eng::Vec2 fingertip{0.33f, 0.88f};  // the hand picture's fingertip, as its pivot
  eng::Vec2 captionSize{800, 112};
  float captionText = 46;
  eng::Color dim{0, 0, 0, 0.5f};
  eng::Color ring = palette::kGold;
  float ringWidth = 8;
  float ringRadius = 30;
  eng::Vec2 cardSize{820, 360};
  float cardText = 46;
  float cardTextHeight = 160;  // three lines
  eng::Vec2 cardButtonSize{500, 130};
};
inline constexpr PointerLook kPointerLook{};

// The canvas the pointers live on.
eng::GameObject& BuildTutorialLayer(eng::World& world);
// "Pointer_{step}", hidden until the tutorial shows it.
TutorialPointer& BuildPointer(eng::GameObject& layer, int step, std::vector<PointerStop> stops);
// A ring and a caption, without a hand or a dimming: the tap hint of a new game.
TutorialPointer& BuildHint(eng::GameObject& layer, const std::string& name, PointerStop stop);
// A card with a message and a button, shown with its pointer: for the steps that lead on by a
// control of the tutorial's own. The button is named `name`.
// `position` is the card's centre from the screen's centre, in canvas units.
eng::Button& BuildTutorialCard(TutorialPointer& pointer, const std::string& name,
                               const std::string& message, const std::string& buttonLabel,
                               eng::Vec2 position);
// Makes `button` lead the tutorial to `step` when pressed (a TutorialButton on it).
void LeadsToStep(eng::Button& button, int step);

}  // namespace game
