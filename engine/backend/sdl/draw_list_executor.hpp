#pragma once
// Turns a frame's DrawList into pixels with SDL_Renderer: sprites, rounded rectangles, text and
// clip rectangles. The list is in pixels from the lower left; SDL's origin is the top left.
// Rounded rectangles are drawn from textures rasterised once per shape. On the software
// renderer every picture is copied at its own size: a sprite or a text drawn at another size
// is drawn from a copy scaled once to that size.

#include <SDL.h>

#include <optional>

#include "engine/backend/sdl/rounded_rect_textures.hpp"
#include "engine/backend/sdl/scaled_texture_cache.hpp"
#include "engine/render/clip_stack.hpp"
#include "engine/render/draw_list.hpp"

namespace eng {
class SpriteLibrary;
}

namespace eng::sdl {

class SpriteTextureCache;
class TextTextureCache;
struct TextTexture;

class DrawListExecutor {
 public:
  DrawListExecutor(SDL_Renderer* renderer, SpriteTextureCache& sprites, TextTextureCache& texts,
                   bool software);

  void Execute(const DrawList& list, SpriteLibrary& library, int screenHeight);

  // Where a text command's glyphs land, in the list's pixels, outline left out (empty when the
  // text draws nothing): what a check of labels that must keep inside their boxes reads.
  Rect TextInk(const TextCommand& c);

  int rectRasterCount() const { return rects_.rasterCount(); }
  int scaledCopiesMade() const { return scaled_.copiesMade(); }

 private:
  void DrawSprite(const SpriteCommand& c, SpriteLibrary& library);
  void DrawRect(const RectCommand& c);
  struct PlacedText {
    const TextTexture* texture = nullptr;
    Rect quad;  // the texture's place, outline included
    Rect ink;
  };
  PlacedText Place(const TextCommand& c);
  void DrawText(const TextCommand& c);
  void SetClip(const std::optional<PixelRect>& clip);
  SDL_FRect ToSdl(const Rect& r) const;
  // Copies `texture` (known by `id`) to `dest`, at its own size on the software renderer.
  void Copy(SDL_Texture* texture, std::uint64_t id, const SDL_FRect& dest,
            SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

  SDL_Renderer* renderer_;
  SpriteTextureCache& sprites_;
  TextTextureCache& texts_;
  bool software_;
  RoundedRectTextures rects_;
  ScaledTextureCache scaled_;
  int screenHeight_ = 0;
  ClipStack clips_;
};

}  // namespace eng::sdl
