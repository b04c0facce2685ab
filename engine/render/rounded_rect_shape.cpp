/*
 * Reduces a rectangle with fill, corner radius and outline to rounded numbers, then works out its
 * pixels from geometry. ShapeOf does the rounding, splits the position into whole pixels and a
 * remainder, and packs the rounded values into a byte key. RoundedRectCoverage takes the filled-in
 * shape and precomputes its centre and corner geometry; At then answers for one pixel without
 * changing any state, so pixels may be asked for in any order.
 */
#include "engine/render/rounded_rect_shape.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kQuarters = 4;  // positions and sizes are kept to a quarter of a pixel

int Quarters(float pixels) {
  return static_cast<int>(std::lround(pixels * kQuarters));
}

std::uint8_t Channel(float v) {
  return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
}

void Append(std::string& key, const void* data, std::size_t n) {
  key.append(static_cast<const char*>(data), n);
}

}  // namespace

bool ShapeOf(const Rect& rect, float radius, Color fill, Color outline, float outlineWidth,
             RoundedRectShape& out) {
  // Negated comparisons turn away NaN sizes along with zero and negative ones.
  if (!(rect.width > 0) || !(rect.height > 0)) return false;
  const bool outlined = outline.a > 0 && outlineWidth > 0;
  if (fill.a <= 0 && !outlined) return false;
  const float left = std::floor(rect.x), top = std::floor(rect.y);
  const int numbers[] = {Quarters(rect.x - left),
                         Quarters(rect.y - top),
                         Quarters(rect.width),
                         Quarters(rect.height),
                         Quarters(std::max(0.0f, radius)),
                         outlined ? Quarters(outlineWidth) : 0};
  const std::uint8_t colours[] = {Channel(fill.r),    Channel(fill.g),    Channel(fill.b),
                                  Channel(fill.a),    Channel(outline.r), Channel(outline.g),
                                  Channel(outline.b), Channel(outline.a)};
  // The fields are rebuilt from the rounded values, not from the arguments, so that equal keys
  // mean equal pixels. A width of 10.3 becomes 41 quarters and is drawn as 10.25.
  out.offset = {numbers[0] / kQuarters, numbers[1] / kQuarters};
  out.size = {numbers[2] / kQuarters, numbers[3] / kQuarters};
  out.radius = numbers[4] / kQuarters;
  out.fill = {colours[0] / 255.0f, colours[1] / 255.0f, colours[2] / 255.0f, colours[3] / 255.0f};
  out.outline = Color::Clear();
  out.outlineWidth = 0;
  if (outlined) {
    out.outline = {colours[4] / 255.0f, colours[5] / 255.0f, colours[6] / 255.0f,
                   colours[7] / 255.0f};
    out.outlineWidth = numbers[5] / kQuarters;
  }
  out.x = static_cast<int>(left);
  out.y = static_cast<int>(top);
  // The offset counts too: offset 0.75 and size 10.5 reach 11.25, so the raster is 12 pixels wide.
  out.width = static_cast<int>(std::ceil(out.offset.x + out.size.x));
  out.height = static_cast<int>(std::ceil(out.offset.y + out.size.y));
  if (out.width <= 0 || out.height <= 0) return false;
  out.key.clear();
  Append(out.key, numbers, sizeof numbers);
  // Without an outline only the four fill bytes go in, so an outline colour that is not drawn does
  // not split the key.
  Append(out.key, colours, outlined ? sizeof colours : 4);
  return true;
}

RoundedRectCoverage::RoundedRectCoverage(const RoundedRectShape& s)
    : fill_(s.fill), outline_(s.outline), outlined_(s.outline.a > 0 && s.outlineWidth > 0) {
  const float half = std::min(s.size.x, s.size.y) / 2;
  // A 40 x 20 shape with radius 30 is held to radius 10, which makes inner_ (10, 0): a pill.
  radius_ = std::clamp(s.radius, 0.0f, half);
  border_ = outlined_ ? std::min(s.outlineWidth, half) : 0;
  // Rounded or outlined shapes sit half a pixel up and to the left of their exact place, where
  // the desktop has always drawn them; a plain rectangle keeps its exact place, so that two
  // sharing an edge on a whole pixel leave no seam.
  const float shift = (radius_ > 0 || outlined_) ? 0.5f : 0.0f;
  centre_ = {s.offset.x + s.size.x / 2 - shift, s.offset.y + s.size.y / 2 - shift};
  inner_ = {s.size.x / 2 - radius_, s.size.y / 2 - radius_};
}

Rgba8 RoundedRectCoverage::At(int x, int y) const {
  const float qx = std::abs(static_cast<float>(x) + 0.5f - centre_.x) - inner_.x;
  const float qy = std::abs(static_cast<float>(y) + 0.5f - centre_.y) - inner_.y;
  // Distance to the edge, negative inside.
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius_;
  // Coverage falls from 1 to 0 as d goes from -0.5 to 0.5, so a pixel whose centre is exactly on
  // the edge gets half.
  const float coverage = Clamp01(0.5f - d);
  if (coverage <= 0) return {};
  Color c = fill_;
  // With a border of 2 the mix is all outline down to d = -1.5, even at -2 and all fill from -2.5
  // inwards.
  if (outlined_) c = Lerp(outline_, fill_, Clamp01(-d - border_ + 0.5f));
  const std::uint8_t a = Channel(c.a * coverage);
  if (a == 0) return {};
  return {Channel(c.r), Channel(c.g), Channel(c.b), a};
}

}  // namespace eng
