#include "engine/backend/sdl/draw_list_executor.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/backend/sdl/sprite_texture_cache.hpp"
#include "engine/backend/sdl/text_texture_cache.hpp"

namespace eng::sdl {
namespace {

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

DrawListExecutor::DrawListExecutor(SDL_Renderer* renderer, SpriteTextureCache& sprites,
                                   TextTextureCache& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts) {}

SDL_FRect DrawListExecutor::ToSdl(const Rect& r) const {
  return {r.x, static_cast<float>(screenHeight_) - (r.y + r.height), r.width, r.height};
}

void DrawListExecutor::Execute(const DrawList& list, SpriteLibrary& library, int screenHeight) {
  screenHeight_ = screenHeight;
  clips_.clear();
  clipEmpty_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawCommand& command : list.commands()) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, PushClipCommand>) {
            PushClip(c.rect);
          } else if constexpr (std::is_same_v<T, PopClipCommand>) {
            PopClip();
          } else if (!clipEmpty_) {
            if constexpr (std::is_same_v<T, SpriteCommand>) DrawSprite(c, library);
            if constexpr (std::is_same_v<T, RectCommand>) DrawRect(c);
            if constexpr (std::is_same_v<T, TextCommand>) DrawText(c);
          }
        },
        command);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListExecutor::PushClip(const Rect& r) {
  clips_.push_back(clips_.empty() ? r : Intersect(clips_.back(), r));
  ApplyClip();
}

void DrawListExecutor::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void DrawListExecutor::ApplyClip() {
  if (clips_.empty()) {
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_FRect f = ToSdl(clips_.back());
  const int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
  const int x1 = static_cast<int>(std::ceil(f.x + f.w)),
            y1 = static_cast<int>(std::ceil(f.y + f.h));
  // SDL takes an empty clip rectangle as "no clipping", so an empty one skips drawing instead.
  clipEmpty_ = x1 <= x0 || y1 <= y0;
  if (clipEmpty_) return;
  const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void DrawListExecutor::DrawSprite(const SpriteCommand& c, SpriteLibrary& library) {
  if (c.dest.width <= 0 || c.dest.height <= 0 || c.tint.a <= 0) return;
  SDL_Texture* texture = sprites_.Get(library, c.sprite, c.dest.width, c.dest.height);
  const SDL_FRect dest = ToSdl(c.dest);
  const SDL_Color tint{Channel(c.tint.r), Channel(c.tint.g), Channel(c.tint.b), Channel(c.tint.a)};
  if (c.rotation == 0 && !c.flipX && !c.flipY) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
    return;
  }
  // SDL's software renderer turns a sprite by making a smoothed, turned copy of it for each
  // draw: slower than mapping two triangles, but the triangles would be sampled unfiltered.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
  // The list turns counter-clockwise with y up; SDL turns clockwise with y down.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, -static_cast<double>(c.rotation), nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void DrawListExecutor::DrawRect(const RectCommand& c) {
  mesh_.Clear();
  const SDL_FRect r = ToSdl(c.dest);
  AppendRoundedRect(mesh_, Rect{r.x, r.y, r.w, r.h}, c.cornerRadius, c.fill, c.outline,
                    c.outlineWidth);
  if (mesh_.indices.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices.data(),
                     static_cast<int>(mesh_.vertices.size()), mesh_.indices.data(),
                     static_cast<int>(mesh_.indices.size()));
}

void DrawListExecutor::DrawText(const TextCommand& c) {
  if (c.color.a <= 0) return;
  const TextTexture* text = texts_.Get(c);
  if (!text) return;
  // The texture was made at a whole pixel size; it is scaled to the size asked for.
  float k = c.fontSize / static_cast<float>(text->rasterSize);
  const float inkWidth = static_cast<float>(text->width - 2 * text->outline) * k;
  if (c.shrinkToFit && !c.wrap && inkWidth > c.dest.width && inkWidth > 0)
    k *= c.dest.width / inkWidth;
  const float w = static_cast<float>(text->width) * k;
  const float h = static_cast<float>(text->height) * k;
  const float pad = static_cast<float>(text->outline) * k;
  float x = c.dest.x + (c.dest.width - w) / 2;
  if (c.align == TextAlign::Left) x = c.dest.x - pad;
  if (c.align == TextAlign::Right) x = c.dest.x + c.dest.width - w + pad;
  float y = c.dest.y + (c.dest.height - h) / 2;  // lower edge, y up
  if (c.valign == TextVAlign::Top) y = c.dest.y + c.dest.height - h + pad;
  if (c.valign == TextVAlign::Bottom) y = c.dest.y - pad;
  // Whole pixels keep unscaled text crisp.
  if (k == 1) {
    x = std::round(x);
    y = std::round(y);
  }
  SDL_SetTextureAlphaMod(text->texture.get(), Channel(c.color.a));
  const SDL_FRect dest = ToSdl(Rect{x, y, w, h});
  SDL_RenderCopyF(renderer_, text->texture.get(), nullptr, &dest);
}

}  // namespace eng::sdl
