// The floor under the game's start: a bare SDL program that opens a window of the game's size
// with the renderer the game would choose there, draws and shows one frame, says so on
// standard output and quits. `bare_sdl --headless` only starts SDL, says so and stops it, as
// the floor under the headless game.

#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
  if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  if (!headless) {
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    Uint32 flags = SDL_RENDERER_SOFTWARE;
    if (asked && *asked) {
      flags = 0;
    } else if (!offscreen) {
      flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    } else {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (!renderer) {
      std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
      SDL_Quit();
      return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0x2E, 0x86, 0xC1, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("shown");
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  } else {
    std::puts("started");
    std::fflush(stdout);
  }
  SDL_Quit();
  return 0;
}
