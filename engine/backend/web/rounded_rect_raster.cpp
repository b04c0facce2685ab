#include "engine/backend/web/rounded_rect_raster.hpp"

#include <algorithm>
#include <cmath>

namespace eng::web {
namespace {

constexpr float kQuarters = 4;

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

std::optional<RoundedRectShape> ShapeOf(const Rect& rect, float radius, Color fill, Color outline,
                                        float outlineWidth) {
  if (!(rect.width > 0) || !(rect.height > 0)) return std::nullopt;
  const bool outlined = outline.a > 0 && outlineWidth > 0;
  if (fill.a <= 0 && !outlined) return std::nullopt;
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
  RoundedRectShape s;
  s.offset = {numbers[0] / kQuarters, numbers[1] / kQuarters};
  s.size = {numbers[2] / kQuarters, numbers[3] / kQuarters};
  s.radius = numbers[4] / kQuarters;
  s.fill = {colours[0] / 255.0f, colours[1] / 255.0f, colours[2] / 255.0f, colours[3] / 255.0f};
  if (outlined) {
    s.outline = {colours[4] / 255.0f, colours[5] / 255.0f, colours[6] / 255.0f,
                 colours[7] / 255.0f};
    s.outlineWidth = numbers[5] / kQuarters;
  }
  s.x = static_cast<int>(left);
  s.y = static_cast<int>(top);
  s.width = static_cast<int>(std::ceil(s.offset.x + s.size.x));
  s.height = static_cast<int>(std::ceil(s.offset.y + s.size.y));
  if (s.width <= 0 || s.height <= 0) return std::nullopt;
  Append(s.key, numbers, sizeof numbers);
  Append(s.key, colours, outlined ? sizeof colours : 4);
  return s;
}

std::vector<std::uint8_t> Rasterise(const RoundedRectShape& s) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(s.width) * s.height * 4, 0);
  const float half = std::min(s.size.x, s.size.y) / 2;
  const float radius = std::clamp(s.radius, 0.0f, half);
  const bool outlined = s.outline.a > 0 && s.outlineWidth > 0;
  const float border = outlined ? std::min(s.outlineWidth, half) : 0;
  // Rounded or outlined shapes sit half a pixel up and left, where the desktop has always put
  // them; a plain one keeps its exact place so that neighbours on a whole pixel leave no seam.
  const float shift = (radius > 0 || outlined) ? 0.5f : 0.0f;
  const Vec2 centre{s.offset.x + s.size.x / 2 - shift, s.offset.y + s.size.y / 2 - shift};
  const Vec2 inner{s.size.x / 2 - radius, s.size.y / 2 - radius};
  for (int y = 0; y < s.height; ++y) {
    const float qy = std::abs(static_cast<float>(y) + 0.5f - centre.y) - inner.y;
    std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * s.width * 4;
    for (int x = 0; x < s.width; ++x) {
      const float qx = std::abs(static_cast<float>(x) + 0.5f - centre.x) - inner.x;
      const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      // Distance to the edge, negative inside.
      const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
      const float coverage = Clamp01(0.5f - d);
      if (coverage <= 0) continue;
      Color c = s.fill;
      if (outlined) c = Lerp(s.outline, s.fill, Clamp01(-d - border + 0.5f));
      const std::uint8_t a = Channel(c.a * coverage);
      if (a == 0) continue;
      std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
      p[0] = Channel(c.r);
      p[1] = Channel(c.g);
      p[2] = Channel(c.b);
      p[3] = a;
    }
  }
  return pixels;
}

}  // namespace eng::web
