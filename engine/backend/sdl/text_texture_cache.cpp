/*
 * Get has RasterOf turn a command into a key and raster measures, and returns the texture stored
 * under that key or has Rasterise make one. Rasterise draws the text in its fill colour, lays it
 * over a larger outlined rendering when an outline is wanted, and uploads the result. The font
 * faces carry their size, alignment and outline as state from one call to the next, so Rasterise
 * sets each of these before it draws.
 */
#include "engine/backend/sdl/text_texture_cache.hpp"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/backend/sdl/font_set.hpp"

namespace eng::sdl {
namespace {

Uint8 Channel(float v) {
  // Rounds to the nearest step, so 0.5 gives 127.5 and then 128.
  return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

SurfacePtr Render(TTF_Font* font, const std::string& text, SDL_Color color, int wrapWidth) {
  // Only the wrapped call breaks lines at a newline; with a width of 0 it breaks nowhere else.
  const bool multiline = wrapWidth > 0 || text.find('\n') != std::string::npos;
  return SurfacePtr(multiline ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color,
                                                               static_cast<Uint32>(wrapWidth))
                              : TTF_RenderUTF8_Blended(font, text.c_str(), color));
}

}  // namespace

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, const FontSet& fonts,
                                   std::size_t maxEntries, std::size_t byteBudget)
    : renderer_(renderer), fonts_(fonts), textures_(maxEntries, byteBudget) {}

TextTexture TextTextureCache::Rasterise(const TextCommand& c, int size, int outline, int wrapWidth,
                                        Uint8 outlineAlpha) const {
  TTF_Font* font = fonts_.Face(c.bold);
  TTF_SetFontSize(font, size);
  TTF_SetFontWrappedAlign(font, WrappedAlign(c.align));
  const SDL_Color fill{Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), 255};

  TTF_SetFontOutline(font, 0);
  SurfacePtr surface = Render(font, c.text, fill, wrapWidth);
  if (!surface) return {};
  if (outline > 0) {
    // The outline face's glyphs are the plain ones grown by `outline` on every side; the plain
    // text goes on top of it, shifted by that much.
    TTF_SetFontOutline(font, outline);
    const SDL_Color edge{Channel(c.outline.r), Channel(c.outline.g), Channel(c.outline.b),
                         outlineAlpha};
    // Outlined text is wider, so the wrap width grows by the outline on both sides: 200 with an
    // outline of 3 becomes 206. A width of 0 stays 0, since it means no wrapping.
    SurfacePtr back = Render(font, c.text, edge, wrapWidth > 0 ? wrapWidth + 2 * outline : 0);
    TTF_SetFontOutline(font, 0);
    if (back) {
      SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
      SDL_Rect at{outline, outline, surface->w, surface->h};
      SDL_BlitSurface(surface.get(), nullptr, back.get(), &at);
      // The outlined surface now holds both layers and is the one uploaded; the plain one is
      // freed.
      surface = std::move(back);
    }
  }
  TextTexture out;
  out.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!out.texture) return {};
  SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(out.texture.get(), SDL_ScaleModeLinear);
  out.width = surface->w;
  out.height = surface->h;
  out.rasterSize = size;
  out.outline = outline;
  return out;
}

const TextTexture* TextTextureCache::Get(const TextCommand& c) {
  if (!RasterOf(c, raster_)) return nullptr;
  const std::string& key = raster_.key;
  if (TextTexture* found = textures_.Find(key)) {
    ++hitCount_;
    return found;
  }
  TextTexture made =
      Rasterise(c, raster_.size, raster_.outline, raster_.wrapWidth, raster_.outlineAlpha);
  // A failure is not cached, so the next call for the same text tries again.
  if (!made.texture) return nullptr;
  made.id = nextId_++;
  ++rasterCount_;
  const std::size_t bytes = static_cast<std::size_t>(made.width) * made.height * 4;
  return &textures_.Insert(key, std::move(made), bytes);
}

}  // namespace eng::sdl
