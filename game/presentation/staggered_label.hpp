#pragma once
// The label of one of a row of evenly spaced objects (the tip coins at the shop's spots): every
// other one of the row moves its label to a second line, so two neighbours' labels never meet
// however wide their texts are.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class StaggeredLabel : public eng::Component {
  LK_COMPONENT(StaggeredLabel)
  LK_FIELDS(label, rowStartX, rowStep, secondLine)

 public:
  eng::Ref<eng::GameObject> label;
  float rowStartX = 0;     // world x of the row's first place
  float rowStep = 1;       // world units between two places
  eng::Vec3 secondLine{};  // the label's local position at the odd places

 protected:
  void Start() override;
};

}  // namespace game
