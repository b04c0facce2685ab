#pragma once
// A popup that belongs to a panel deep in the canvas (so that a press on it counts as a press on
// its panel) is drawn, while shown, over everything else on its canvas: its dimmed cover then
// covers every control outside the popup, the bars too. Each object from the popup up to the
// canvas becomes its parent's last child; the old places come back when the popup closes.

#include <vector>

#include "engine/core/component.hpp"

namespace game {

class PopupOnTop : public eng::Component {
  LK_COMPONENT(PopupOnTop)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Place {
    eng::Ref<eng::GameObject> object;
    int siblingIndex;
  };
  std::vector<Place> moved_;
};

}  // namespace game
