/*
 * Get looks up the sprite's file and native size through Info, picks a stepped raster size and
 * returns the cached texture for that file and size, or has Rasterise read and draw the SVG anew.
 * Textures are charged to an LRU cache by their pixel bytes, while library entries are remembered
 * separately and dropped when the library's generation changes. A sprite that does not rasterise
 * is marked broken in the library and shown as the placeholder, which is built with the cache and
 * lives outside the budget.
 */
#include "engine/backend/sdl/sprite_texture_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/data/bounded_file.hpp"
#include "engine/render/sprite_library.hpp"

namespace eng::sdl {
namespace {

constexpr int kMinRaster = 8;
constexpr int kMaxRaster = 2048;
constexpr float kStepsPerOctave = 8;

// Magenta and ink squares: plainly not art.
TexturePtr MakePlaceholder(SDL_Renderer* renderer) {
  constexpr int kCells = 4;
  constexpr int kSize = 8 * kCells;
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw BackendError(SdlErrorText("cannot make the placeholder sprite"));
  const Uint32 magenta = SDL_MapRGBA(surface->format, 0xff, 0x00, 0xff, 0xff);
  const Uint32 ink = SDL_MapRGBA(surface->format, 0x1b, 0x26, 0x31, 0xff);
  for (int cy = 0; cy < kCells; ++cy) {
    for (int cx = 0; cx < kCells; ++cx) {
      SDL_Rect cell{cx * 8, cy * 8, 8, 8};
      SDL_FillRect(surface.get(), &cell, (cx + cy) % 2 == 0 ? magenta : ink);
    }
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (!texture) throw BackendError(SdlErrorText("cannot make the placeholder texture"));
  // Nearest sampling keeps the edges of the squares hard when the 32 x 32 picture is stretched.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

// True when every pixel of a 32-bit surface with an alpha channel is fully opaque.
bool EveryPixelOpaque(SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  // A false only costs the copy without blending; a wrong true would lose transparency.
  if (format.BytesPerPixel != 4 || format.Amask == 0) return false;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface.h && opaque; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond its width.
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & format.Amask) != format.Amask) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
  return opaque;
}

}  // namespace

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer, std::size_t byteBudget)
    : renderer_(renderer), placeholder_(MakePlaceholder(renderer)), textures_(4096, byteBudget) {}

int SpriteTextureCache::RasterSize(float pixels) {
  // Written as a negated comparison so that NaN also ends at the minimum.
  if (!(pixels > kMinRaster)) return kMinRaster;
  // Rounds up to the next eighth of an octave: 100 pixels is 29.15 steps above 8, so 30 steps,
  // 107.6, and finally 108. The small subtractions keep float error from lifting an exact step, so
  // 16 stays 16.
  const float steps = std::ceil(kStepsPerOctave * std::log2(pixels / kMinRaster) - 1e-4f);
  const float size = std::ceil(kMinRaster * std::exp2(steps / kStepsPerOctave) - 1e-3f);
  return std::min(kMaxRaster, static_cast<int>(size));
}

SpriteTextureCache::Raster SpriteTextureCache::Rasterise(const std::string& file, int width,
                                                         int height) const {
  // Within the same bound as at start: the file may have changed since.
  const BoundedFile read = ReadBoundedFile(file, SpriteLibrary::kMaxFileBytes);
  if (!read.bytes) return {};
  // The stream reads straight from read.bytes without copying, so it is closed before the buffer
  // goes; the SVG loader leaves closing it to the caller.
  SDL_RWops* source = SDL_RWFromConstMem(read.bytes->data(), static_cast<int>(read.bytes->size()));
  if (!source) return {};
  const SurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return {};
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return {std::move(texture), EveryPixelOpaque(*surface)};
}

const SpriteInfo& SpriteTextureCache::Info(SpriteLibrary& library, const std::string& name) {
  // infos_ holds pointers to the library's own entries, so they are kept only while its generation
  // stands still.
  if (infosGeneration_ != library.generation()) {
    infos_.clear();
    infosGeneration_ = library.generation();
  }
  if (const auto found = infos_.find(name); found != infos_.end()) return *found->second;
  const SpriteInfo& info = library.Find(name);
  // Finding it may have warned and changed the library: keep it for the library as it is now.
  if (infosGeneration_ != library.generation()) {
    infos_.clear();
    infosGeneration_ = library.generation();
  }
  infos_.emplace(name, &info);
  return info;
}

SpriteTexture SpriteTextureCache::Get(SpriteLibrary& library, const std::string& name, float width,
                                      float height) {
  const SpriteTexture placeholder{placeholder_.get(), 1};
  const SpriteInfo& info = Info(library, name);
  if (!info.available) return placeholder;
  // The sprite is rasterised keeping its aspect, large enough for the longer drawn side.
  const float scale = std::max(width / info.nativeSize.x, height / info.nativeSize.y);
  const float longest = std::max(info.nativeSize.x, info.nativeSize.y);
  // A 100 x 50 sprite drawn at 200 x 50 has a scale of 2, so its longer side needs 200 pixels and
  // RasterSize gives 216; below, w and h become 216 and 108.
  const int raster = RasterSize(longest * scale);
  // The key is the file and the raw bytes of the raster size, so names that share a file can share
  // its textures.
  key_.assign(info.file.native());
  key_ += '#';
  key_.append(reinterpret_cast<const char*>(&raster), sizeof raster);
  if (Entry* found = textures_.Find(key_)) {
    ++hitCount_;
    return {found->texture.get(), found->id, found->opaque};
  }
  const float k = static_cast<float>(raster) / longest;
  // A very thin sprite could round to no pixels at all, hence the minimum of 1.
  const int w = std::max(1, static_cast<int>(std::lround(info.nativeSize.x * k)));
  const int h = std::max(1, static_cast<int>(std::lround(info.nativeSize.y * k)));
  Raster rasterised = Rasterise(info.file.string(), w, h);
  if (!rasterised.texture) {
    library.MarkBroken(name, std::string("does not rasterise: ") + IMG_GetError());
    return placeholder;
  }
  ++rasterCount_;
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  Entry& made = textures_.Insert(
      key_, Entry{std::move(rasterised.texture), nextId_++, rasterised.opaque}, bytes);
  return {made.texture.get(), made.id, made.opaque};
}

}  // namespace eng::sdl
