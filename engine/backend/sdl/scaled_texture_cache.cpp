/*
 * Keeps copies of textures at the pixel size they are drawn at, each made once by drawing the
 * source into a render-target texture. Get returns the source itself when its size already fits,
 * otherwise looks up a key of source id and size and calls Scale on a miss. Scale borrows the
 * renderer's target and the source's tint, alpha and blend mode, and has to put them back. The
 * cache owns the copies, so a returned pointer is good only until its entry is dropped.
 */
#include "engine/backend/sdl/scaled_texture_cache.hpp"

namespace eng::sdl {

ScaledTextureCache::ScaledTextureCache(SDL_Renderer* renderer, std::size_t byteBudget)
    : renderer_(renderer), copies_(4096, byteBudget) {}

TexturePtr ScaledTextureCache::Scale(SDL_Texture* source, int width, int height) const {
  Uint32 format = 0;
  if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  TexturePtr copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height));
  if (!copy) return nullptr;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(source, &scale);
  SDL_SetTextureScaleMode(copy.get(), scale);
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);

  // The picture's own pixels, alpha and all: no blending and no tint while scaling.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &blend);
  bool ok = SDL_SetRenderTarget(renderer_, copy.get()) == 0;
  if (ok) {
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    ok = SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
  }
  SDL_SetRenderTarget(renderer_, target);
  // SDL reports clipping switched off as an empty rectangle; handing that back as it is would clip
  // everything away, so it becomes null.
  SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&clip) ? nullptr : &clip);
  return ok ? std::move(copy) : nullptr;
}

SDL_Texture* ScaledTextureCache::Get(SDL_Texture* source, std::uint64_t sourceId, int width,
                                     int height) {
  int w = 0, h = 0;
  if (!source || width <= 0 || height <= 0 ||
      SDL_QueryTexture(source, nullptr, nullptr, &w, &h) != 0 || (w == width && h == height)) {
    return source;
  }
  key_.clear();
  // Three 64-bit numbers leave no padding between them, so equal requests give equal 24-byte keys.
  const std::uint64_t numbers[] = {sourceId, static_cast<std::uint64_t>(width),
                                   static_cast<std::uint64_t>(height)};
  key_.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  if (TexturePtr* found = copies_.Find(key_)) return found->get();
  TexturePtr copy = Scale(source, width, height);
  if (!copy) return source;
  ++copiesMade_;
  // Four bytes a pixel: a 100 x 50 copy counts as 20000 bytes of the budget.
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  return copies_.Insert(key_, std::move(copy), bytes).get();
}

}  // namespace eng::sdl
