/*
 * Starts SDL's video and events, then SDL_image with PNG, then SDL_ttf, and stops them in reverse
 * order; a constructor that throws gets no destructor call, so each failing step undoes the
 * earlier ones itself.
 */
#include "engine/backend/sdl/sdl_library.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/sdl_handles.hpp"

namespace eng::sdl {

SdlLibrary::SdlLibrary() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw BackendError(SdlErrorText("cannot start SDL's video"));
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw BackendError(SdlErrorText("cannot start SDL_image"));
  }
  if (TTF_Init() != 0) {
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw BackendError(SdlErrorText("cannot start SDL_ttf"));
  }
}

SdlLibrary::~SdlLibrary() {
  TTF_Quit();
  IMG_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace eng::sdl
