#pragma once
// Base of the widgets that draw: a colour, whether hits land on it, and a greyed look that a
// button turns on while it cannot be used.

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace eng {

class DrawList;

// What the canvas hands a graphic when it draws.
struct UiPaint {
  DrawList& list;
  const Affine& matrix;  // the graphic's own units to screen pixels
  Rect rect;             // the graphic's rectangle in its own units
  float alpha;           // product of the fading groups above
  const Rect* clip;      // the clip in force (screen pixels), or null
};

// `color` drained of most of its hue and a little darker, as a disabled control looks.
Color GreyedColor(Color color);

class Graphic : public UiBehaviour {
 public:
  bool raycastTarget = true;

  unsigned uiRoles() const override { return kUiGraphic; }

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool disabledLook() const { return disabledLook_; }
  void setDisabledLook(bool greyed) { disabledLook_ = greyed; }

  // Adds this graphic's commands to the frame.
  virtual void Paint(const UiPaint& paint) const = 0;

 protected:
  explicit Graphic(Color color) : color_(color) {}
  void InspectGraphicFields(Inspector& inspector) const;
  // The colour to draw `base` with: greyed when disabled, faded by the groups above.
  Color PaintColor(Color base, float alpha) const {
    const Color c = disabledLook_ ? GreyedColor(base) : base;
    return c.WithAlpha(c.a * alpha);
  }

 private:
  Color color_;
  bool disabledLook_ = false;
};

}  // namespace eng
