/*
 * Recolours the segment images from the slider's normalized value, on each change and once in
 * Start, so the ring is right before the first change.
 */
#include "game/presentation/ring_segments.hpp"

#include <cmath>

#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"

namespace game {

void RingSegments::Start() {
  slider->onValueChanged.AddListener(this, &RingSegments::Show);
  Show(slider->value());
}

void RingSegments::Show(float /*value*/) {
  const int count = static_cast<int>(segments.size());
  // Rounded to the nearest segment: 0.5 of 5 segments is 2.5, which lights 3.
  const int shown = static_cast<int>(std::lround(slider->normalizedValue() * count));
  // `lit_` begins at -1, so a first count of 0 still paints the segments.
  if (shown == lit_) return;
  lit_ = shown;
  for (int i = 0; i < count; ++i) {
    if (eng::Image* segment = segments[static_cast<std::size_t>(i)].get())
      segment->setColor(i < shown ? lit : unlit);
  }
}

}  // namespace game
