#pragma once
// A panel that slides up into view and back down out of it, each move with the button-press
// sound: in to (0, positionYIn) over `fadeTimeIn` from (0, -positionY), out over `fadeTimeOut`.
// `panelVisibleSold` tells whether the last finished move left it shown.

#include "engine/core/component.hpp"

namespace eng {
class RectTransform;
}

namespace game {

class UpgradeUIAnimator : public eng::Component {
  LK_COMPONENT(UpgradeUIAnimator)
  LK_FIELDS(panelVisibleSold, fadeTimeIn, fadeTimeOut, positionY, positionYIn, panel)

 public:
  bool panelVisibleSold = false;
  float fadeTimeIn = 0.5f;
  float fadeTimeOut = 0.5f;
  float positionY = 0;    // below its rest by this much when hidden
  float positionYIn = 0;  // where it rests when shown
  eng::Ref<eng::RectTransform> panel;

  void PanelFadeIn();
  void PanelFadeOut();

 private:
  // Puts the panel at local (0, y), at the local depth of this component's own object.
  void PlaceAt(float y);
};

}  // namespace game
