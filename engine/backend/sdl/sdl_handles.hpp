/*
 * Each deleter names the SDL or SDL_ttf call that frees its type, so a unique_ptr gives the object
 * back on every path out of a scope, exceptions included.
 */
#pragma once
// Owning handles for SDL's objects.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/backend_error.hpp"

namespace eng::sdl {

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
// SDL frees a renderer's textures along with it, so a texture handle has to go before its
// renderer.
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// "what: SDL's last error".
inline std::string SdlErrorText(const std::string& what) {
  // SDL_GetError is read here, so call this before another SDL call can replace the message.
  return what + ": " + SDL_GetError();
}

}  // namespace eng::sdl
