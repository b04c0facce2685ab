#pragma once
// Sprite textures rasterised from their SVG files at the size they are drawn, on first use.
// Sizes are rounded up to steps of about 9 %, so a sprite that scales in an animation makes a
// handful of textures rather than one per frame; old ones are forgotten beyond a byte budget.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/core/lru_cache.hpp"

namespace eng {
class SpriteLibrary;
struct SpriteInfo;
}  // namespace eng

namespace eng::sdl {

// A texture and an id that no other texture of the cache ever has. `opaque` when every pixel of
// the picture is fully opaque, so that an untinted draw may copy it without blending.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  std::uint64_t id = 0;
  bool opaque = false;
};

class SpriteTextureCache {
 public:
  explicit SpriteTextureCache(SDL_Renderer* renderer, std::size_t byteBudget = 64u << 20);

  // The texture to draw `name` at `width` x `height` pixels; the placeholder when the sprite is
  // unavailable or does not rasterise (the library then warns once).
  SpriteTexture Get(SpriteLibrary& library, const std::string& name, float width, float height);
  SDL_Texture* placeholder() const { return placeholder_.get(); }

  // The raster size (pixels of the longer side) used for a drawn size.
  static int RasterSize(float pixels);

  int rasterCount() const { return rasterCount_; }
  int hitCount() const { return hitCount_; }
  std::size_t size() const { return textures_.size(); }
  void Clear() { textures_.Clear(); }

 private:
  struct Entry {
    TexturePtr texture;
    std::uint64_t id;
    bool opaque;
  };
  struct Raster {
    TexturePtr texture;
    bool opaque = false;
  };
  Raster Rasterise(const std::string& file, int width, int height) const;
  // The library's entry for `name`, found once per name while the library does not change.
  const SpriteInfo& Info(SpriteLibrary& library, const std::string& name);

  SDL_Renderer* renderer_;
  TexturePtr placeholder_;
  LruCache<Entry> textures_;
  std::unordered_map<std::string, const SpriteInfo*> infos_;
  unsigned infosGeneration_ = ~0u;
  std::string key_;           // reused, so that a lookup allocates nothing
  std::uint64_t nextId_ = 2;  // 1 is the placeholder
  int rasterCount_ = 0;
  int hitCount_ = 0;
};

}  // namespace eng::sdl
