#pragma once
// The save's banner and notice, over every scene and kept across scene loads.

namespace eng {
class World;
}

namespace game {

class SaveStatusBanner;

// Over the scene-switch fade too: it speaks of the save, not of a scene.
inline constexpr int kSaveStatusCanvasOrder = 200;

// A root canvas kept across loads with its SaveStatusBanner: the banner below the top bar,
// hidden while saving works, and the notice of a save kept aside, hidden until shown.
SaveStatusBanner& BuildSaveStatusOverlay(eng::World& world);

}  // namespace game
