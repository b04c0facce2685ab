#pragma once
// Sets the gallery moving when it starts: the easing dots, the slider, the scroll view, the
// fading group, the world's sprites; holds the "pressed" button down so its look shows.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"

namespace eng {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Slider;
}  // namespace eng

namespace app {

struct EasingDot {
  eng::Ease ease;
  eng::Ref<eng::RectTransform> dot;
  float travel = 0;  // canvas units to the right and back
  std::string ToString() const;
};

class GalleryMotion : public eng::Component {
  LK_COMPONENT(GalleryMotion)
  LK_FIELDS(dots, slider, scroll, fading, pressed, spinner, pulse)
 public:
  std::vector<EasingDot> dots;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::ScrollRect> scroll;
  eng::Ref<eng::CanvasGroup> fading;
  eng::Ref<eng::Button> pressed;
  eng::Ref<eng::GameObject> spinner;  // turns for ever
  eng::Ref<eng::GameObject> pulse;    // breathes

 protected:
  void Start() override;
};

}  // namespace app
