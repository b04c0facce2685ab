#pragma once
// What the bot sees of the game: objects and buttons on the screen, found by the game's own
// names, and the fields the game registers for the runner.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Button;
class Component;
class GameObject;
class World;
}  // namespace eng

namespace app::eyes {

// Where the game puts things and how long they take to get there, as a player learns them.
inline constexpr double kTrackScroll = 1.1;  // seconds the track slides to the carried family
// World units a stand panel hangs under its pond: the view centred there shows both.
inline constexpr float kPanelBelowPond = 1.5f;

// Shown: the object and all its parents are active.
bool Shown(const eng::GameObject* object);
// A button a tap would press: shown and interactable.
bool Usable(const eng::Button* button);
bool Usable(const eng::GameObject* object);  // its button

// What a runner target names ("PondRenovationPopup/Panel/Close",
// "#Inventory_1:TimerAction.coinButton"), shown or not; null when nothing matches.
eng::GameObject* Find(eng::World& world, std::string_view target);
// The shown objects named so, in hierarchy order.
std::vector<eng::GameObject*> ShownNamed(eng::World& world, std::string_view name);
// The object of the first shown button named so that a tap would press.
eng::GameObject* UsableNamed(eng::World& world, std::string_view name);

// A registered field's text form.
std::optional<std::string> FieldText(const eng::Component& component, std::string_view field);

}  // namespace app::eyes
