#include "engine/backend/sdl/rounded_rect_textures.hpp"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {

constexpr float kQuarters = 4;  // positions and sizes are kept to a quarter of a pixel

int Quarters(float pixels) {
  return static_cast<int>(std::lround(pixels * kQuarters));
}

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

void Append(std::string& key, const void* data, std::size_t n) {
  key.append(static_cast<const char*>(data), n);
}

}  // namespace

RoundedRectTextures::RoundedRectTextures(SDL_Renderer* renderer, std::size_t byteBudget)
    : renderer_(renderer), textures_(4096, byteBudget) {}

void RoundedRectTextures::Rasterise(const Shape& s, int width, int height, Uint32* pixels,
                                    int pitch) {
  const float half = std::min(s.size.x, s.size.y) / 2;
  const float radius = std::clamp(s.radius, 0.0f, half);
  const bool outlined = s.outline.a > 0 && s.outlineWidth > 0;
  const float border = outlined ? std::min(s.outlineWidth, half) : 0;
  // Half a pixel up and to the left of its exact place: where SDL's software renderer put the
  // triangles these shapes used to be drawn with, so that the picture stays as it was. A plain
  // rectangle keeps its exact place, so that two sharing an edge on a whole pixel leave no seam.
  const float shift = (radius > 0 || outlined) ? 0.5f : 0.0f;
  const Vec2 centre{s.offset.x + s.size.x / 2 - shift, s.offset.y + s.size.y / 2 - shift};
  // The corners' centres lie this far from the rectangle's centre.
  const Vec2 inner{s.size.x / 2 - radius, s.size.y / 2 - radius};
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pixels) + y * pitch);
    const float qy = std::abs(static_cast<float>(y) + 0.5f - centre.y) - inner.y;
    for (int x = 0; x < width; ++x) {
      const float qx = std::abs(static_cast<float>(x) + 0.5f - centre.x) - inner.x;
      // Distance to the edge, negative inside.
      const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
      const float coverage = Clamp01(0.5f - d);
      if (coverage <= 0) {
        row[x] = 0;
        continue;
      }
      Color c = s.fill;
      if (outlined) c = Lerp(s.outline, s.fill, Clamp01(-d - border + 0.5f));
      const Uint32 a = Channel(c.a * coverage);
      row[x] = a == 0 ? 0
                      : (a << 24) | (Uint32{Channel(c.r)} << 16) | (Uint32{Channel(c.g)} << 8) |
                            Channel(c.b);
    }
  }
}

bool RoundedRectTextures::Get(const Rect& rect, float radius, Color fill, Color outline,
                              float outlineWidth, Placed& out) {
  if (!(rect.width > 0) || !(rect.height > 0)) return false;
  const bool outlined = outline.a > 0 && outlineWidth > 0;
  if (fill.a <= 0 && !outlined) return false;
  // The shape's place within its first pixel and its size, in quarters.
  const float left = std::floor(rect.x), top = std::floor(rect.y);
  const int numbers[] = {Quarters(rect.x - left),
                         Quarters(rect.y - top),
                         Quarters(rect.width),
                         Quarters(rect.height),
                         Quarters(std::max(0.0f, radius)),
                         outlined ? Quarters(outlineWidth) : 0};
  const Uint8 colours[] = {Channel(fill.r),    Channel(fill.g),    Channel(fill.b),
                           Channel(fill.a),    Channel(outline.r), Channel(outline.g),
                           Channel(outline.b), Channel(outline.a)};
  const Shape shape{
      {numbers[0] / kQuarters, numbers[1] / kQuarters},
      {numbers[2] / kQuarters, numbers[3] / kQuarters},
      numbers[4] / kQuarters,
      {colours[0] / 255.0f, colours[1] / 255.0f, colours[2] / 255.0f, colours[3] / 255.0f},
      outlined ? Color(colours[4] / 255.0f, colours[5] / 255.0f, colours[6] / 255.0f,
                       colours[7] / 255.0f)
               : Color::Clear(),
      numbers[5] / kQuarters};
  const int width = static_cast<int>(std::ceil(shape.offset.x + shape.size.x));
  const int height = static_cast<int>(std::ceil(shape.offset.y + shape.size.y));
  if (width <= 0 || height <= 0) return false;
  out.dest = {static_cast<int>(left), static_cast<int>(top), width, height};
  // Past the corners, the outline and the smoothed edge every pixel is the fill.
  const int inset = static_cast<int>(std::ceil(std::max(shape.radius, shape.outlineWidth) + 2));
  const int solidWidth = width - 2 * inset, solidHeight = height - 2 * inset;
  out.solid = {};
  if (colours[3] == 255 && solidWidth > 0 && solidHeight > 0 &&
      solidWidth * solidHeight * 2 >= width * height) {
    out.solid = {out.dest.x + inset, out.dest.y + inset, solidWidth, solidHeight};
    out.fill = {colours[0], colours[1], colours[2], 255};
  }

  key_.clear();
  Append(key_, numbers, sizeof numbers);
  Append(key_, colours, outlined ? sizeof colours : 4);
  if (TexturePtr* found = textures_.Find(key_)) {
    out.texture = found->get();
    return true;
  }
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return false;
  Rasterise(shape, width, height, static_cast<Uint32*>(surface->pixels), surface->pitch);
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  ++rasterCount_;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  out.texture = textures_.Insert(key_, std::move(texture), bytes).get();
  return true;
}

}  // namespace eng::sdl
