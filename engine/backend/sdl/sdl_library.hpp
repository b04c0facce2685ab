#pragma once
// SDL, SDL_image and SDL_ttf initialised for as long as this lives.

namespace eng::sdl {

class SdlLibrary {
 public:
  SdlLibrary();
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;
};

}  // namespace eng::sdl
