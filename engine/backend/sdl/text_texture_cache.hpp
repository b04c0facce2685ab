#pragma once
// Text rasterised with SDL_ttf into textures, cached by everything that changes its pixels
// (text, pixel size, colour, weight, outline, wrap width and alignment), so a label is drawn
// from its texture until its text changes. Alpha is applied when drawing, so fades reuse it.

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/core/lru_cache.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/text_placement.hpp"

namespace eng::sdl {

class FontSet;

struct TextTexture {
  TexturePtr texture;
  std::uint64_t id = 0;  // no other text texture of the cache ever has it
  int width = 0;         // pixels of the texture
  int height = 0;
  int rasterSize = 0;  // the font size it was rasterised at
  int outline = 0;     // pixels of outline around the glyphs
};

class TextTextureCache {
 public:
  TextTextureCache(SDL_Renderer* renderer, const FontSet& fonts, std::size_t maxEntries = 1024,
                   std::size_t byteBudget = 64u << 20);

  // The texture for the command; null for empty text or a failed rasterisation.
  const TextTexture* Get(const TextCommand& command);

  // Textures made so far (each a rasterisation) and lookups served from the cache.
  int rasterCount() const { return rasterCount_; }
  int hitCount() const { return hitCount_; }
  std::size_t size() const { return textures_.size(); }
  void Clear() { textures_.Clear(); }

 private:
  TextTexture Rasterise(const TextCommand& command, int size, int outline, int wrapWidth,
                        Uint8 outlineAlpha) const;

  SDL_Renderer* renderer_;
  const FontSet& fonts_;
  LruCache<TextTexture> textures_;
  TextRaster raster_;  // reused, so that a lookup allocates nothing
  std::uint64_t nextId_ = 1;
  int rasterCount_ = 0;
  int hitCount_ = 0;
};

}  // namespace eng::sdl
