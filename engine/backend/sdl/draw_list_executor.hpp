#pragma once
// Turns a frame's DrawList into pixels with SDL_Renderer: sprites, rounded rectangles, text and
// clip rectangles. The list is in pixels from the lower left; SDL's origin is the top left.

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/rounded_rect_mesh.hpp"
#include "engine/render/draw_list.hpp"

namespace eng {
class SpriteLibrary;
}

namespace eng::sdl {

class SpriteTextureCache;
class TextTextureCache;

class DrawListExecutor {
 public:
  DrawListExecutor(SDL_Renderer* renderer, SpriteTextureCache& sprites, TextTextureCache& texts);

  void Execute(const DrawList& list, SpriteLibrary& library, int screenHeight);

 private:
  void DrawSprite(const SpriteCommand& c, SpriteLibrary& library);
  void DrawRect(const RectCommand& c);
  void DrawText(const TextCommand& c);
  void PushClip(const Rect& r);
  void PopClip();
  void ApplyClip();
  SDL_FRect ToSdl(const Rect& r) const;

  SDL_Renderer* renderer_;
  SpriteTextureCache& sprites_;
  TextTextureCache& texts_;
  int screenHeight_ = 0;
  std::vector<Rect> clips_;  // intersected, in the list's coordinates
  bool clipEmpty_ = false;
  Mesh mesh_;
};

}  // namespace eng::sdl
