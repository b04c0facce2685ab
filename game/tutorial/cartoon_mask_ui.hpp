#pragma once
// The tutorial's dimming: a plain colour over its whole rectangle except where its mask lies, so
// that the control the tutorial points at shows through a clear hole. It takes no hits, so every
// tap reaches what lies under it. Without a mask it logs once and draws nothing; with a mask that
// is not shown it dims everything.

#include "engine/ui/graphic.hpp"

namespace eng {
class RectTransform;
}

namespace game {

class CartoonMaskUI : public eng::Graphic {
  LK_COMPONENT(CartoonMaskUI)
  LK_FIELDS(mask)

 public:
  CartoonMaskUI();

  eng::Ref<eng::RectTransform> mask;  // the hole

  void Paint(const eng::UiPaint& paint) const override;
  // The screen rectangle left clear, or an empty one (also when there is no mask).
  eng::Rect HoleRect() const;

 private:
  mutable bool warned_ = false;
};

}  // namespace game
