#include "game/tutorial/cartoon_mask_ui.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace game {

CartoonMaskUI::CartoonMaskUI() : eng::Graphic(eng::Color(0, 0, 0, 0.55f)) {
  raycastTarget = false;
}

eng::Rect CartoonMaskUI::HoleRect() const {
  if (!mask || !mask->gameObject().activeInHierarchy()) return {};
  return mask->ScreenRect();
}

void CartoonMaskUI::Paint(const eng::UiPaint& paint) const {
  if (!mask) {
    if (!warned_) world().log().Warning("CartoonMaskUI: no mask is set; nothing is dimmed.");
    warned_ = true;
    return;
  }
  const eng::Color fill = PaintColor(color(), paint.alpha);
  if (fill.a <= 0) return;
  const eng::Rect outer = eng::BoundsThrough(paint.matrix, paint.rect);
  eng::Rect hole = eng::Intersection(HoleRect(), outer);
  if (hole.width <= 0 || hole.height <= 0) hole = {outer.x, outer.y, 0, 0};
  // The bands meet on whole pixels: a shared edge inside a pixel would be dimmed twice there and
  // show as a line.
  const float left = std::round(hole.x), bottom = std::round(hole.y);
  hole = {left, bottom, std::round(hole.x + hole.width) - left,
          std::round(hole.y + hole.height) - bottom};
  // Four bands around the hole: below, above, then left and right of it.
  const float holeTop = hole.y + hole.height;
  const float outerTop = outer.y + outer.height;
  const eng::Rect bands[] = {
      {outer.x, outer.y, outer.width, hole.y - outer.y},
      {outer.x, holeTop, outer.width, outerTop - holeTop},
      {outer.x, hole.y, hole.x - outer.x, hole.height},
      {hole.x + hole.width, hole.y, outer.x + outer.width - hole.x - hole.width, hole.height},
  };
  for (const eng::Rect& band : bands) {
    if (band.width <= 0 || band.height <= 0) continue;
    if (paint.clip && !band.Overlaps(*paint.clip)) continue;
    paint.list.Rectangle(eng::RectCommand{band, fill});
  }
}

}  // namespace game
