/*
 * Draws into a 32-bit surface in memory and writes it out as a PNG. Fill is the base of the
 * background, the dots and, through them, the lines, while Text copies rendered glyphs onto the
 * same surface. The constructor starts SDL_ttf before a font can be opened, and Resources owns
 * what must be released, even when the constructor throws halfway.
 */
#include "app/bot/plot_canvas.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/backend/sdl/font_locator.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"

namespace app {

struct PlotCanvas::Resources {
  // Set only after TTF_Init succeeds, so that a failed start is not matched by a TTF_Quit.
  bool ttf = false;
  eng::sdl::SurfacePtr surface;
  std::filesystem::path regular, bold;
  std::map<std::pair<int, bool>, eng::sdl::FontPtr> fonts;
  ~Resources() {
    // Fonts must be closed before SDL_ttf shuts down; left to the map's own destruction, they
    // would close after this body, too late.
    fonts.clear();
    if (ttf) TTF_Quit();
  }
};

PlotCanvas::PlotCanvas(int width, int height, Rgb background)
    : res_(std::make_unique<Resources>()) {
  if (TTF_Init() != 0) throw std::runtime_error(eng::sdl::SdlErrorText("cannot start SDL_ttf"));
  res_->ttf = true;
  res_->regular = eng::sdl::FindFontFile("DejaVu Sans", false);
  res_->bold = eng::sdl::FindFontFile("DejaVu Sans", true);
  res_->surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!res_->surface) throw std::runtime_error(eng::sdl::SdlErrorText("cannot make the picture"));
  Fill(0, 0, width, height, background);
}

// Defined here because the unique_ptr needs the complete Resources type to delete it.
PlotCanvas::~PlotCanvas() = default;

void PlotCanvas::Fill(int x, int y, int w, int h, Rgb c) {
  SDL_Surface* s = res_->surface.get();
  // SDL clips the rectangle to the surface, so shapes may reach over the edge.
  const SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

void PlotCanvas::Dot(int x, int y, Rgb c, int size) {
  // An even size leans up and left: size 2 at x = 10 covers columns 9 and 10.
  Fill(x - size / 2, y - size / 2, size, size, c);
}

void PlotCanvas::Line(double x0, double y0, double x1, double y1, Rgb colour, int thickness) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  // About one dot per pixel of length leaves no gaps: from (0,0) to (3,4) there are 5 steps and 6
  // dots. The minimum of 1 avoids dividing by zero when both ends coincide.
  const int steps = std::max(1, static_cast<int>(std::ceil(length)));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    Dot(static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
        static_cast<int>(std::lround(y0 + (y1 - y0) * t)), colour, thickness);
  }
}

TTF_Font* PlotCanvas::Font(int size, bool bold) {
  // Each size and weight is opened once and kept. The lookup inserts an empty entry, so after a
  // failed opening the next call tries again.
  auto& font = res_->fonts[{size, bold}];
  if (!font) {
    font.reset(TTF_OpenFont((bold ? res_->bold : res_->regular).c_str(), size));
    if (!font) throw std::runtime_error(eng::sdl::SdlErrorText("cannot open the plot's font"));
  }
  return font.get();
}

int PlotCanvas::Text(const std::string& text, int x, int y, int size, Rgb c, Align align,
                     bool bold) {
  if (text.empty()) return 0;
  eng::sdl::SurfacePtr rendered(
      TTF_RenderUTF8_Blended(Font(size, bold), text.c_str(), SDL_Color{c.r, c.g, c.b, 255}));
  // Text that cannot be rendered is left out and counts as zero width, whereas a font that cannot
  // be opened throws.
  if (!rendered) return 0;
  int left = x;
  if (align == Align::Centre) left = x - rendered->w / 2;
  if (align == Align::Right) left = x - rendered->w;
  SDL_Rect where{left, y, rendered->w, rendered->h};
  SDL_BlitSurface(rendered.get(), nullptr, res_->surface.get(), &where);
  return rendered->w;
}

void PlotCanvas::Save(const std::filesystem::path& file) const {
  if (IMG_SavePNG(res_->surface.get(), file.c_str()) != 0)
    throw std::runtime_error(eng::sdl::SdlErrorText("cannot write " + file.string()));
}

}  // namespace app
