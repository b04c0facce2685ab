/*
 * Turns a rounded rectangle into a cached texture and the whole-pixel place to copy it to. Get
 * reduces the request to a shape with a key, and only on a cache miss does Rasterise fill a
 * surface that is uploaded and stored under that key.
 */
#include "engine/backend/sdl/rounded_rect_textures.hpp"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {

Uint8 Channel(float v) {
  // Rounds to nearest, so 0.5 gives 127.5 and then 128.
  return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

}  // namespace

RoundedRectTextures::RoundedRectTextures(SDL_Renderer* renderer, std::size_t byteBudget)
    : renderer_(renderer), textures_(4096, byteBudget) {}

void RoundedRectTextures::Rasterise(const RoundedRectShape& shape, Uint32* pixels, int pitch) {
  const RoundedRectCoverage coverage(shape);
  for (int y = 0; y < shape.height; ++y) {
    // The pitch counts bytes and may exceed four times the width, so rows are stepped in bytes.
    auto* row = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pixels) + y * pitch);
    for (int x = 0; x < shape.width; ++x) {
      const Rgba8 c = coverage.At(x, y);
      row[x] = (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
    }
  }
}

bool RoundedRectTextures::Get(const Rect& rect, float radius, Color fill, Color outline,
                              float outlineWidth, Placed& out) {
  if (!ShapeOf(rect, radius, fill, outline, outlineWidth, shape_)) return false;
  const RoundedRectShape& shape = shape_;
  const int width = shape.width, height = shape.height;
  out.dest = {shape.x, shape.y, width, height};
  // Past the corners, the outline and the smoothed edge every pixel is the fill.
  const int inset = static_cast<int>(std::ceil(std::max(shape.radius, shape.outlineWidth) + 2));
  const int solidWidth = width - 2 * inset, solidHeight = height - 2 * inset;
  out.solid = {};
  // A 100 x 60 shape with inset 10 has an 80 x 40 middle: 6400 >= 6000, so it counts. At 100 x 40,
  // 3200 < 4000 leaves solid empty.
  if (shape.fill.a == 1 && solidWidth > 0 && solidHeight > 0 &&
      solidWidth * solidHeight * 2 >= width * height) {
    out.solid = {out.dest.x + inset, out.dest.y + inset, solidWidth, solidHeight};
    out.fill = {Channel(shape.fill.r), Channel(shape.fill.g), Channel(shape.fill.b), 255};
  }

  // Placement and solid are set by now, so hits get them too.
  if (TexturePtr* found = textures_.Find(shape.key)) {
    out.texture = found->get();
    return true;
  }
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return false;
  Rasterise(shape, static_cast<Uint32*>(surface->pixels), surface->pitch);
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  ++rasterCount_;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // The cache owns the texture; the caller borrows a pointer that a later eviction can invalidate.
  out.texture = textures_.Insert(shape.key, std::move(texture), bytes).get();
  return true;
}

}  // namespace eng::sdl
