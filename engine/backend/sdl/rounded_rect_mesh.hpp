#pragma once
// Triangles for a rounded rectangle with an optional outline, with a one-pixel soft edge so the
// shapes read smooth without multisampling. Coordinates are SDL's (origin top left, y down).

#include <SDL.h>

#include <vector>

#include "engine/core/math.hpp"

namespace eng::sdl {

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// `rect` is top-left based here; radius and outline width in pixels.
void AppendRoundedRect(Mesh& mesh, const Rect& rect, float radius, Color fill, Color outline,
                       float outlineWidth);

}  // namespace eng::sdl
