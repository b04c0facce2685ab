#pragma once
// A ring of segments that shows a slider's value: of its segments, in order (clockwise from the
// top, as the scene lays them out), the share the value has reached is shown.

#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class Slider;
}

namespace game {

class RingSegments : public eng::Component {
  LK_COMPONENT(RingSegments)
  LK_FIELDS(slider, segments)

 public:
  eng::Ref<eng::Slider> slider;
  std::vector<eng::Ref<eng::GameObject>> segments;

  int ShownSegments() const { return shown_; }

 protected:
  void Start() override;

 private:
  void Show(float value);

  int shown_ = -1;
};

}  // namespace game
