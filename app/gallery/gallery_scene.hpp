#pragma once
// The engine's showcase, scene "gallery": every widget, sprites, an animation, particle bursts
// and a running tween of each easing curve, to look at after a change of the renderer.

#include <string_view>

namespace eng {
class World;
}

namespace app {

inline constexpr std::string_view kGalleryScene = "gallery";

void RegisterGalleryScene(eng::World& world);

}  // namespace app
