#pragma once
// Rounded rectangles (fill, corner radius, outline) rasterised into a texture once per shape and
// then drawn as a plain copy. A shape is its size and its place in the pixel grid (both to a
// quarter of a pixel), its radius, outline width and colours; its edges are smoothed over one
// pixel as they fall at that place, and the outline blends into the fill over one pixel. The
// least recently drawn shapes are forgotten beyond a byte budget. Coordinates are SDL's
// (origin top left, y down).

#include <SDL.h>

#include <cstddef>
#include <string>

#include "engine/backend/sdl/lru_cache.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/core/math.hpp"

namespace eng::sdl {

class RoundedRectTextures {
 public:
  explicit RoundedRectTextures(SDL_Renderer* renderer, std::size_t byteBudget = 24u << 20);

  struct Placed {
    SDL_Texture* texture = nullptr;
    SDL_Rect dest{};  // whole pixels, the texture's own size
    // The middle of it that is the opaque fill and nothing else, where a plain fill does what a
    // copy would; empty when there is none worth filling.
    SDL_Rect solid{};
    SDL_Color fill{};
  };
  // The texture for `rect` (top-left based) and where it goes; false when nothing shows.
  bool Get(const Rect& rect, float radius, Color fill, Color outline, float outlineWidth,
           Placed& out);

  int rasterCount() const { return rasterCount_; }
  std::size_t size() const { return textures_.size(); }

  // The pixels of a shape `box` pixels large whose rectangle starts `offset` pixels into it, as
  // straight-alpha ARGB8888 rows of `pitch` bytes (exposed for tests).
  struct Shape {
    Vec2 offset;
    Vec2 size;
    float radius = 0;
    Color fill;
    Color outline = Color::Clear();
    float outlineWidth = 0;
  };
  static void Rasterise(const Shape& shape, int width, int height, Uint32* pixels, int pitch);

 private:
  SDL_Renderer* renderer_;
  LruCache<TexturePtr> textures_;
  std::string key_;  // reused, so that a lookup allocates nothing
  int rasterCount_ = 0;
};

}  // namespace eng::sdl
