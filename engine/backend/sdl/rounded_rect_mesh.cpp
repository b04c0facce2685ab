#include "engine/backend/sdl/rounded_rect_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::sdl {
namespace {

SDL_Color ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// The outline of the rectangle moved inwards by `inset` (outwards when negative), as a ring of
// points that has the same count for every inset so rings can be stitched.
void Ring(std::vector<SDL_FPoint>& out, const Rect& r, float radius, float inset, int segments) {
  out.clear();
  const float reach = std::max(radius, inset);  // corner centres never cross each other
  const float arc = std::max(radius - inset, 0.0f);
  const float cx[4] = {r.x + r.width - reach, r.x + reach, r.x + reach, r.x + r.width - reach};
  const float cy[4] = {r.y + reach, r.y + reach, r.y + r.height - reach, r.y + r.height - reach};
  // Corners in screen space (y down): top right, top left, bottom left, bottom right.
  for (int corner = 0; corner < 4; ++corner) {
    const float start = static_cast<float>(corner) * std::numbers::pi_v<float> / 2;
    for (int i = 0; i <= segments; ++i) {
      const float a = start + (std::numbers::pi_v<float> / 2) * static_cast<float>(i) /
                                  static_cast<float>(segments);
      out.push_back({cx[corner] + arc * std::cos(a), cy[corner] - arc * std::sin(a)});
    }
  }
}

void Stitch(Mesh& mesh, const std::vector<SDL_FPoint>& outer, SDL_Color outerColor,
            const std::vector<SDL_FPoint>& inner, SDL_Color innerColor) {
  if (outerColor.a == 0 && innerColor.a == 0) return;
  const int base = static_cast<int>(mesh.vertices.size());
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    mesh.vertices.push_back({outer[static_cast<std::size_t>(i)], outerColor, {0, 0}});
    mesh.vertices.push_back({inner[static_cast<std::size_t>(i)], innerColor, {0, 0}});
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const int o0 = base + 2 * i, i0 = o0 + 1, o1 = base + 2 * j, i1 = o1 + 1;
    mesh.indices.insert(mesh.indices.end(), {o0, o1, i0, i0, o1, i1});
  }
}

void Fan(Mesh& mesh, const std::vector<SDL_FPoint>& ring, SDL_Color color, SDL_FPoint centre) {
  if (color.a == 0) return;
  const int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({centre, color, {0, 0}});
  const int n = static_cast<int>(ring.size());
  for (const SDL_FPoint& p : ring) mesh.vertices.push_back({p, color, {0, 0}});
  for (int i = 0; i < n; ++i) {
    mesh.indices.insert(mesh.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
  }
}

}  // namespace

void AppendRoundedRect(Mesh& mesh, const Rect& rect, float radius, Color fill, Color outline,
                       float outlineWidth) {
  if (rect.width <= 0 || rect.height <= 0) return;
  const float half = std::min(rect.width, rect.height) / 2;
  const float r = std::clamp(radius, 0.0f, half);
  const bool hasOutline = outline.a > 0 && outlineWidth > 0;
  const float border = hasOutline ? std::min(outlineWidth, half) : 0;
  const int segments = std::clamp(static_cast<int>(std::ceil(r / 3)), 1, 16);
  // The soft edge straddles each boundary by half a pixel, shrunk for very thin shapes.
  const float soft = std::min(0.5f, half / 2);

  const SDL_Color fillColor = ToSdl(fill);
  const SDL_Color edgeColor = ToSdl(hasOutline ? outline : fill);
  SDL_Color transparent = edgeColor;
  transparent.a = 0;

  std::vector<SDL_FPoint> a, b;
  Ring(a, rect, r, -soft, segments);
  Ring(b, rect, r, soft, segments);
  Stitch(mesh, a, transparent, b, edgeColor);
  float inner = soft;
  if (hasOutline) {
    const float bandEnd = std::max(soft, border - soft);
    if (bandEnd > soft) {
      Ring(a, rect, r, bandEnd, segments);
      Stitch(mesh, b, edgeColor, a, edgeColor);
      std::swap(a, b);
    }
    // Blend from the outline into the fill over one pixel.
    inner = std::min(half, bandEnd + 2 * soft);
    Ring(a, rect, r, inner, segments);
    Stitch(mesh, b, edgeColor, a, fillColor);
    std::swap(a, b);
  }
  if (inner < half) {
    Fan(mesh, b, fillColor, {rect.x + rect.width / 2, rect.y + rect.height / 2});
  }
}

}  // namespace eng::sdl
