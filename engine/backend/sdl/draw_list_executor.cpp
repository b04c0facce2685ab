#include "engine/backend/sdl/draw_list_executor.hpp"

#include <cmath>
#include <optional>

#include "engine/backend/sdl/sprite_texture_cache.hpp"
#include "engine/backend/sdl/text_texture_cache.hpp"
#include "engine/render/draw_list_dispatch.hpp"
#include "engine/render/text_placement.hpp"

namespace eng::sdl {
namespace {

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

}  // namespace

DrawListExecutor::DrawListExecutor(SDL_Renderer* renderer, SpriteTextureCache& sprites,
                                   TextTextureCache& texts, bool software)
    : renderer_(renderer),
      sprites_(sprites),
      texts_(texts),
      software_(software),
      rects_(renderer),
      scaled_(renderer) {}

void DrawListExecutor::Copy(SDL_Texture* texture, std::uint64_t id, const SDL_FRect& dest,
                            SDL_BlendMode blend) {
  // At whole pixels, cut as SDL's software renderer cuts them, so that every renderer puts a
  // picture on the same pixels.
  const SDL_Rect at{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                    static_cast<int>(dest.h)};
  if (software_) {
    SDL_Texture* sized = scaled_.Get(texture, id, at.w, at.h);
    if (sized != texture) {
      Uint8 r = 255, g = 255, b = 255, a = 255;
      SDL_GetTextureColorMod(texture, &r, &g, &b);
      SDL_GetTextureAlphaMod(texture, &a);
      SDL_SetTextureColorMod(sized, r, g, b);
      SDL_SetTextureAlphaMod(sized, a);
      SetClip(clips_.pixels());  // a new copy was drawn with the clip off
      texture = sized;
    }
  }
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderCopy(renderer_, texture, nullptr, &at);
}

SDL_FRect DrawListExecutor::ToSdl(const Rect& r) const {
  return {r.x, static_cast<float>(screenHeight_) - (r.y + r.height), r.width, r.height};
}

void DrawListExecutor::Execute(const DrawList& list, SpriteLibrary& library, int screenHeight) {
  screenHeight_ = screenHeight;
  SDL_RenderSetClipRect(renderer_, nullptr);
  DispatchDrawList(list, screenHeight, clips_,
                   Overloaded{[&](const SpriteCommand& c) { DrawSprite(c, library); },
                              [&](const RectCommand& c) { DrawRect(c); },
                              [&](const TextCommand& c) { DrawText(c); }},
                   [&](const std::optional<PixelRect>& clip) { SetClip(clip); });
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListExecutor::SetClip(const std::optional<PixelRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void DrawListExecutor::DrawSprite(const SpriteCommand& c, SpriteLibrary& library) {
  if (c.dest.width <= 0 || c.dest.height <= 0 || c.tint.a <= 0) return;
  const SpriteTexture sprite = sprites_.Get(library, c.sprite, c.dest.width, c.dest.height);
  SDL_Texture* texture = sprite.texture;
  const SDL_FRect dest = ToSdl(c.dest);
  const SDL_Color tint{Channel(c.tint.r), Channel(c.tint.g), Channel(c.tint.b), Channel(c.tint.a)};
  if (c.rotation == 0 && !c.flipX && !c.flipY) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // An opaque picture drawn unfaded covers what lies under it: a copy, with no blending (the
    // software renderer's most costly step for a large picture such as a landscape tile).
    const bool cover = sprite.opaque && tint.a == 255;
    Copy(texture, sprite.id, dest, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return;
  }
  // SDL's software renderer turns a sprite by making a smoothed, turned copy of it for each
  // draw: slower than mapping two triangles, but the triangles would be sampled unfiltered.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
  // The list turns counter-clockwise with y up; SDL turns clockwise with y down.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, -static_cast<double>(c.rotation), nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void DrawListExecutor::DrawRect(const RectCommand& c) {
  const SDL_FRect r = ToSdl(c.dest);
  RoundedRectTextures::Placed placed;
  if (!rects_.Get(Rect{r.x, r.y, r.w, r.h}, c.cornerRadius, c.fill, c.outline, c.outlineWidth,
                  placed)) {
    return;
  }
  // Only the software renderer gains by the split: the others blend on the graphics device,
  // where one copy costs less than five.
  if (!software_ || SDL_RectEmpty(&placed.solid)) {
    SDL_RenderCopy(renderer_, placed.texture, nullptr, &placed.dest);
    return;
  }
  // The edges are copied from the texture around the solid middle, which is filled: copying
  // means blending every pixel, filling only writes them.
  const SDL_Rect& d = placed.dest;
  const SDL_Rect& m = placed.solid;
  const int top = m.y - d.y, left = m.x - d.x;
  const int bottom = d.y + d.h - (m.y + m.h), right = d.x + d.w - (m.x + m.w);
  const SDL_Rect bands[] = {{0, 0, d.w, top},
                            {0, d.h - bottom, d.w, bottom},
                            {0, top, left, m.h},
                            {d.w - right, top, right, m.h}};
  for (const SDL_Rect& band : bands) {
    const SDL_Rect to{d.x + band.x, d.y + band.y, band.w, band.h};
    SDL_RenderCopy(renderer_, placed.texture, &band, &to);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, placed.fill.r, placed.fill.g, placed.fill.b, 255);
  SDL_RenderFillRect(renderer_, &m);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

DrawListExecutor::PlacedText DrawListExecutor::Place(const TextCommand& c) {
  PlacedText placed;
  placed.texture = texts_.Get(c);
  const TextTexture* text = placed.texture;
  if (!text) return placed;
  // The texture was made at a whole pixel size; it is scaled to the size asked for.
  TextRaster raster;
  raster.size = text->rasterSize;
  raster.outline = text->outline;
  const TextPlacement at = PlaceText(c, raster, text->width, text->height);
  placed.quad = at.bitmap;
  placed.ink = at.ink;
  return placed;
}

Rect DrawListExecutor::TextInk(const TextCommand& c) {
  return Place(c).ink;
}

void DrawListExecutor::DrawText(const TextCommand& c) {
  if (c.color.a <= 0) return;
  const PlacedText placed = Place(c);
  if (!placed.texture) return;
  SDL_Texture* texture = placed.texture->texture.get();
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, Channel(c.color.a));
  Copy(texture, placed.texture->id, ToSdl(placed.quad));
}

}  // namespace eng::sdl
