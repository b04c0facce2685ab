#pragma once
// Sprite textures rasterised from their SVG files at the size they are drawn, on first use.
// Sizes are rounded up to steps of about 9 %, so a sprite that scales in an animation makes a
// handful of textures rather than one per frame; old ones are forgotten beyond a byte budget.

#include <SDL.h>

#include <string>

#include "engine/backend/sdl/lru_cache.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"

namespace eng {
class SpriteLibrary;
}

namespace eng::sdl {

class SpriteTextureCache {
 public:
  explicit SpriteTextureCache(SDL_Renderer* renderer, std::size_t byteBudget = 128u << 20);

  // The texture to draw `name` at `width` x `height` pixels; the placeholder when the sprite is
  // unavailable or does not rasterise (the library then warns once).
  SDL_Texture* Get(SpriteLibrary& library, const std::string& name, float width, float height);
  SDL_Texture* placeholder() const { return placeholder_.get(); }

  // The raster size (pixels of the longer side) used for a drawn size.
  static int RasterSize(float pixels);

  int rasterCount() const { return rasterCount_; }
  int hitCount() const { return hitCount_; }
  std::size_t size() const { return textures_.size(); }
  void Clear() { textures_.Clear(); }

 private:
  TexturePtr Rasterise(const std::string& file, int width, int height) const;

  SDL_Renderer* renderer_;
  TexturePtr placeholder_;
  LruCache<TexturePtr> textures_;
  int rasterCount_ = 0;
  int hitCount_ = 0;
};

}  // namespace eng::sdl
