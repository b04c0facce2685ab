#pragma once
// A ring of segments that shows a slider's value: of its segments, in order (clockwise from the
// top, as the scene lays them out), the share the value has reached is lit, the others dim. The
// segments are always drawn, so the ring's filling changes colours only.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Image;
class Slider;
}  // namespace eng

namespace game {

class RingSegments : public eng::Component {
  LK_COMPONENT(RingSegments)
  LK_FIELDS(slider, segments, lit, unlit)

 public:
  eng::Ref<eng::Slider> slider;
  std::vector<eng::Ref<eng::Image>> segments;
  eng::Color lit = eng::Color::White();
  eng::Color unlit = eng::Color::Clear();

  int LitSegments() const { return lit_; }

 protected:
  void Start() override;

 private:
  void Show(float value);

  int lit_ = -1;
};

}  // namespace game
