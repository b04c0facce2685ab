/*
 * Draws a sprite, or a rounded rectangle with an optional outline when no sprite is named, as one
 * command in the draw list. Paint settles the fill and the area; the two helpers turn that area
 * into screen pixels, drop what is invisible or outside the clip, and add the command. The
 * sprite's ratio is cached by name and library generation, so the library is searched again only
 * when one of them changes.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace eng {
namespace {
// Sprites cannot be drained of colour by a tint, only darkened.
constexpr Color kDisabledSpriteTint(0.6f, 0.6f, 0.6f, 1);
}  // namespace

void Image::InspectFields(Inspector& inspector) const {
  inspector.Field("sprite", sprite);
  InspectGraphicFields(inspector);
  inspector.Field("preserveAspect", preserveAspect);
  inspector.Field("type", type);
  inspector.Field("fillAmount", fillAmount);
  inspector.Field("cornerRadius", cornerRadius);
  inspector.Field("outlineColor", outlineColor);
  inspector.Field("outlineWidth", outlineWidth);
}

void Image::Paint(const UiPaint& paint) const {
  const float fill = type == ImageType::Filled ? Clamp01(fillAmount) : 1.0f;
  if (fill <= 0) return;
  if (sprite.empty()) {
    PaintRectangle(paint, paint.rect, fill);
  } else {
    PaintSprite(paint, preserveAspect ? AspectFitted(paint.rect) : paint.rect, fill);
  }
}

float Image::SpriteRatio() const {
  if (!library_) library_ = &world().Service<SpriteLibrary>();
  SpriteLibrary& library = *library_;
  if (ratioGeneration_ != library.generation() || ratioOf_ != sprite) {
    const SpriteInfo& info = library.Find(sprite);
    // A ratio of 0 stands for an unusable sprite, and AspectFitted then returns the rectangle
    // unchanged.
    const bool usable = info.available && info.nativeSize.x > 0 && info.nativeSize.y > 0;
    ratio_ = usable ? info.nativeSize.x / info.nativeSize.y : 0;
    ratioOf_ = sprite;
    ratioGeneration_ = library.generation();  // after Find, which may have warned
  }
  return ratio_;
}

Rect Image::AspectFitted(const Rect& rect) const {
  const float ratio = SpriteRatio();
  if (ratio <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // Shrinks along one axis and keeps the pivot where it was, as the anchoring expects.
  const Vec2 pivot{-rect.x / rect.width, -rect.y / rect.height};
  Rect fitted = rect;
  // A 200 x 100 rectangle with x = -100 and a ratio of 1 shrinks to a width of 100. Its pivot is
  // 0.5, so x moves by 50 to -50 and the sprite stays centred on the pivot.
  if (rect.width / rect.height > ratio) {
    fitted.width = rect.height * ratio;
    fitted.x += (rect.width - fitted.width) * pivot.x;
  } else {
    fitted.height = rect.width / ratio;
    fitted.y += (rect.height - fitted.height) * pivot.y;
  }
  return fitted;
}

void Image::PaintSprite(const UiPaint& paint, const Rect& local, float fill) const {
  Color tint = color();
  if (disabledLook()) {
    tint = {tint.r * kDisabledSpriteTint.r, tint.g * kDisabledSpriteTint.g,
            tint.b * kDisabledSpriteTint.b, tint.a};
  }
  // Sprites do not go through PaintColor, so the fade of the groups above is applied here.
  tint.a *= paint.alpha;
  if (tint.a <= 0) return;

  const Affine& m = paint.matrix;
  float rotation = 0;
  float scaleX = m.a;
  float scaleY = m.d;
  // Without a turn or mirror, m.a and m.d are the scales themselves. Otherwise they are derived
  // from the matrix: a quarter turn (a = 0, b = 1, c = -1, d = 0) gives scaleX 1, determinant 1
  // and scaleY 1.
  if (m.b != 0 || m.c != 0 || m.a <= 0) {  // turned or mirrored
    rotation = RotationOf(m);
    scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    const float determinant = m.a * m.d - m.b * m.c;
    scaleY = scaleX > 0 ? determinant / scaleX : 0.0f;  // negative when mirrored
  }
  const Vec2 centre = m.Apply(local.center()).xy();
  const float width = local.width * scaleX;
  const float height = local.height * std::abs(scaleY);
  // This is the box before turning, placed around the transformed centre; the command carries the
  // rotation separately. The clip test below therefore uses the turned bounds instead.
  const Rect dest{centre.x - width / 2, centre.y - height / 2, width, height};
  if (paint.clip && !BoundsThrough(m, local).Overlaps(*paint.clip)) return;

  const bool partly = fill < 1;
  if (partly) {
    // A partly filled sprite is the whole sprite seen through the filled part.
    Rect shown = BoundsThrough(m, {local.x, local.y, local.width * fill, local.height});
    if (paint.clip) shown = Intersection(shown, *paint.clip);
    paint.list.PushClip(shown);
  }
  SpriteCommand& command = paint.list.Add<SpriteCommand>();
  command.sprite = sprite;
  command.dest = dest;
  command.rotation = std::abs(rotation) < 1e-3f ? 0.0f : rotation;
  command.tint = tint;
  command.flipY = scaleY < 0;
  // Must match the push above, or the clip would stay in force for whatever is painted next.
  if (partly) paint.list.PopClip();
}

void Image::PaintRectangle(const UiPaint& paint, const Rect& local, float fill) const {
  const Color fillColor = PaintColor(color(), paint.alpha);
  const Color outline = PaintColor(outlineColor, paint.alpha);
  // A visible outline is drawn even when the fill is fully transparent.
  const bool showsOutline = outlineWidth > 0 && outline.a > 0;
  if (fillColor.a <= 0 && !showsOutline) return;

  // Unlike a sprite, a partly filled rectangle is really made narrower, so its corners and outline
  // follow the filled part. A turned one is drawn as its upright bounds.
  const Rect dest =
      BoundsThrough(paint.matrix, {local.x, local.y, local.width * fill, local.height});
  if (paint.clip && !dest.Overlaps(*paint.clip)) return;
  const float scale = VerticalScale(paint.matrix);
  // Limited to half the shorter side: a radius of 30 on a 100 x 40 rectangle becomes 20.
  const float radius = std::min({cornerRadius * scale, dest.width / 2, dest.height / 2});
  RectCommand& command = paint.list.Add<RectCommand>();
  command.dest = dest;
  command.fill = fillColor;
  command.cornerRadius = std::max(0.0f, radius);
  command.outline = outline;
  command.outlineWidth = showsOutline ? outlineWidth * scale : 0.0f;
}

}  // namespace eng
