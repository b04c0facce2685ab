/*
 * Starts endless tweens on whatever the gallery's builders have put into the component's
 * references. Start runs through them once, so they must be filled in before it, and any left
 * empty is skipped.
 */
#include "app/gallery/gallery_motion.hpp"

#include "engine/core/pointer_event.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"

namespace app {

std::string EasingDot::ToString() const {
  return std::string(eng::EnumName(ease));
}

void GalleryMotion::Start() {
  using eng::LoopType;
  using eng::Tweens;
  for (const EasingDot& d : dots) {
    if (!d.dot) continue;
    // The start is read here, so a dot has to be in its final place by now.
    const eng::Vec2 start = d.dot->anchoredPosition();
    Tweens::AnchorMove(*d.dot, start + eng::Vec2{d.travel, 0}, 1.6f)
        .SetEase(d.ease)
        .SetLoops(-1, LoopType::Yoyo);
  }
  if (slider) {
    Tweens::ValueTo(*slider, slider->maxValue(), 2.5f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
  if (scroll) {
    eng::ScrollRect* view = scroll.get();
    // Captures the plain pointer, with the view itself passed as the tween's target.
    Tweens::Float(*view, 0, 1, 4, [view](float t) { view->setHorizontalNormalizedPosition(t); })
        .SetEase(eng::Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo);
  }
  if (fading) {
    Tweens::Fade(*fading, 0.15f, 1.2f).SetEase(eng::Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
  if (spinner) {
    // A full turn ends at the angle it began with, so restarting shows no jump.
    Tweens::RotateZ(spinner->transform(), -360, 4)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
  }
  if (pulse) {
    // Relative to the present scale: a sprite at 0.4 grows to 0.46 and back.
    Tweens::Scale(pulse->transform(), pulse->transform().localScale() * 1.15f, 0.7f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
  if (pressed) {
    eng::PointerEvent press;
    pressed->OnPointerDown(press);  // held for good: the pressed look
  }
}

}  // namespace app
