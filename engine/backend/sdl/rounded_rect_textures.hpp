#pragma once
// Rounded rectangles rasterised into a texture once per shape and then drawn as a plain copy.
// The least recently drawn shapes are forgotten beyond a byte budget. Coordinates are SDL's
// (origin top left, y down).

#include <SDL.h>

#include <cstddef>

#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/core/lru_cache.hpp"
#include "engine/core/math.hpp"
#include "engine/render/rounded_rect_shape.hpp"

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

  // The shape's pixels as straight-alpha ARGB8888 rows of `pitch` bytes (exposed for tests).
  static void Rasterise(const RoundedRectShape& shape, Uint32* pixels, int pitch);

 private:
  SDL_Renderer* renderer_;
  LruCache<TexturePtr> textures_;
  RoundedRectShape shape_;  // reused, so that a lookup allocates nothing
  int rasterCount_ = 0;
};

}  // namespace eng::sdl
