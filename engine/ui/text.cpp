/*
 * Turns a label into a single draw command per paint, or none when its text, its alpha or the clip
 * leaves nothing to show.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/ui_geometry.hpp"

namespace eng {

void Text::InspectFields(Inspector& inspector) const {
  inspector.Field("text", text_);
  InspectGraphicFields(inspector);
  inspector.Field("fontSize", fontSize);
  inspector.Field("alignment", alignment);
  inspector.Field("verticalAlignment", verticalAlignment);
  inspector.Field("bold", bold);
  inspector.Field("outlineColor", outlineColor);
  inspector.Field("outlineWidth", outlineWidth);
  inspector.Field("wrap", wrap);
  inspector.Field("shrinkToFit", shrinkToFit);
}

void Text::Paint(const UiPaint& paint) const {
  if (text_.empty()) return;
  const Color shown = PaintColor(color(), paint.alpha);
  if (shown.a <= 0) return;
  const Rect dest = BoundsThrough(paint.matrix, paint.rect);
  // The rectangle is tested, not the drawn letters, so text running past its rectangle vanishes
  // once the rectangle itself leaves the clip.
  if (paint.clip && !dest.Overlaps(*paint.clip)) return;
  // Font size and outline width are in canvas units and take the same scale: at 2, size 40 is sent
  // as 80 and outline 3 as 6.
  const float scale = VerticalScale(paint.matrix);
  const Color outline = PaintColor(outlineColor, paint.alpha);
  const bool showsOutline = outlineWidth > 0 && outline.a > 0;
  TextCommand& command = paint.list.Add<TextCommand>();
  command.text = text_;
  command.dest = dest;
  command.fontSize = fontSize * scale;
  command.color = shown;
  command.align = alignment;
  command.valign = verticalAlignment;
  command.bold = bold;
  command.outline = showsOutline ? outline : Color::Clear();
  command.outlineWidth = showsOutline ? outlineWidth * scale : 0.0f;
  command.wrap = wrap;
  command.shrinkToFit = shrinkToFit;
}

}  // namespace eng
