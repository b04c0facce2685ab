/*
 * Makes and caches textures of drawn text. Get turns a command into whole-pixel sizes, builds a
 * key from them with the text and colours, and calls Rasterise only when the key is not found.
 * Rasterise draws the plain text, lays it over an outlined copy when there is an outline, and
 * uploads the result. The text's own alpha is left out of both key and pixels, so the caller
 * applies it when drawing.
 */
#include "engine/backend/sdl/text_texture_cache.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/font_set.hpp"

namespace eng::sdl {
namespace {

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

void AppendBytes(std::string& key, const void* data, std::size_t n) {
  key.append(static_cast<const char*>(data), n);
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

// Only ASCII white space counts as blank; a byte of any multi-byte character makes the text
// visible.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

// The plain call draws a single line, so text with a line break takes the wrapped one even without
// a wrap width; a width of 0 there breaks only at the line breaks.
SurfacePtr Render(TTF_Font* font, const std::string& text, SDL_Color color, int wrapWidth) {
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
  // The face is shared between commands, so size, alignment and outline are set afresh for each
  // rasterisation, and the outline is put back to 0 after use.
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
    // The wrap width grows by the outline on both sides, as the text does, to let the lines break
    // where the plain text's do.
    SurfacePtr back = Render(font, c.text, edge, wrapWidth > 0 ? wrapWidth + 2 * outline : 0);
    TTF_SetFontOutline(font, 0);
    if (back) {
      // Blending lets the outline show through wherever the plain text is transparent; a straight
      // copy would erase it.
      SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
      SDL_Rect at{outline, outline, surface->w, surface->h};
      SDL_BlitSurface(surface.get(), nullptr, back.get(), &at);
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
  // The negated comparison also turns away a NaN font size, which would otherwise reach the
  // division below.
  if (c.text.empty() || Blank(c.text) || !(c.fontSize >= 1)) return nullptr;
  const int size = std::clamp(static_cast<int>(std::lround(c.fontSize)), 1, 512);
  // The outline scales with the raster so that a scaled label keeps its proportions.
  const float k = static_cast<float>(size) / c.fontSize;
  const int outline =
      c.outline.a > 0 ? std::clamp(static_cast<int>(std::lround(c.outlineWidth * k)), 0, 32) : 0;
  // Wrapping is measured at the raster size: font size 20.4 rounds to 20, so k is about 0.98 and a
  // box 300 wide wraps at 294.
  const int wrapWidth = c.wrap ? std::max(1, static_cast<int>(std::lround(c.dest.width * k))) : 0;
  // The texture's outline alpha is relative to the text's, so fading both keeps one texture.
  const Uint8 outlineAlpha =
      outline > 0 ? Channel(std::round(16 * Clamp01(c.outline.a / std::max(c.color.a, 1e-3f))) / 16)
                  : 0;

  std::string& key = key_;
  key.assign(c.text);
  // The zero byte ends the text, and what follows has a fixed length, so text cannot run into the
  // fields.
  key.push_back('\0');
  // The text's alpha is absent on purpose, and the outline's relative alpha is rounded to
  // sixteenths to limit the variants during a fade: text at 0.5 with outline at 0.25 gives 8/16,
  // stored as 128.
  const Uint8 fields[] = {
      Channel(c.color.r),   Channel(c.color.g),         Channel(c.color.b),
      Channel(c.outline.r), Channel(c.outline.g),       Channel(c.outline.b),
      outlineAlpha,         static_cast<Uint8>(c.bold), static_cast<Uint8>(c.align)};
  AppendBytes(key, fields, sizeof fields);
  const int numbers[] = {size, outline, wrapWidth};
  AppendBytes(key, numbers, sizeof numbers);

  if (TextTexture* found = textures_.Find(key)) {
    ++hitCount_;
    return found;
  }
  TextTexture made = Rasterise(c, size, outline, wrapWidth, outlineAlpha);
  // A failure is not cached, so the same command is tried again on the next call.
  if (!made.texture) return nullptr;
  // The counter is not reset by Clear, so an id seen before never comes back for another texture.
  made.id = nextId_++;
  ++rasterCount_;
  const std::size_t bytes = static_cast<std::size_t>(made.width) * made.height * 4;
  return &textures_.Insert(key, std::move(made), bytes);
}

}  // namespace eng::sdl
