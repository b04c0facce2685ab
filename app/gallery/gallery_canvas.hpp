#pragma once
// The gallery's user interface: labels, pictures, panels, buttons, a slider, a scroll view, a
// fading group, a horizontal layout, a burst over the canvas and the easing curves.

namespace eng {
class World;
}

namespace app {

class GalleryMotion;

void BuildGalleryCanvas(eng::World& world, GalleryMotion& motion);

}  // namespace app
