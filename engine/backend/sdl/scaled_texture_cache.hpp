#pragma once
// Copies of textures made at the whole-pixel size they are drawn at. SDL's software renderer
// copies a texture quickly only at its own size: drawn at any other size it scales the picture
// into a fresh buffer every time. A copy scaled once, with the texture's own filter, and then
// copied at its size puts the same pixels on the screen. The least recently drawn copies are
// forgotten beyond a byte budget; copies of a texture that is gone are never asked for again,
// since every source texture has an id of its own.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/core/lru_cache.hpp"

namespace eng::sdl {

class ScaledTextureCache {
 public:
  explicit ScaledTextureCache(SDL_Renderer* renderer, std::size_t byteBudget = 24u << 20);

  // `source` (known by `sourceId`) at `width` x `height` pixels: `source` itself when that is
  // its size, else the scaled copy; `source` when a copy cannot be made.
  SDL_Texture* Get(SDL_Texture* source, std::uint64_t sourceId, int width, int height);

  int copiesMade() const { return copiesMade_; }
  std::size_t size() const { return copies_.size(); }

 private:
  TexturePtr Scale(SDL_Texture* source, int width, int height) const;

  SDL_Renderer* renderer_;
  LruCache<TexturePtr> copies_;
  std::string key_;  // reused, so that a lookup allocates nothing
  int copiesMade_ = 0;
};

}  // namespace eng::sdl
