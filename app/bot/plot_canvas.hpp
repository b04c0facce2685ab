#pragma once
// A picture drawn in memory and written as a PNG: filled rectangles, lines, text. Enough for the
// bot's plot, with SDL's surfaces, SDL_ttf and SDL_image; no display needed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace app {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

class PlotCanvas {
 public:
  // Throws std::runtime_error when SDL_ttf or the font cannot start.
  PlotCanvas(int width, int height, Rgb background);
  ~PlotCanvas();
  PlotCanvas(const PlotCanvas&) = delete;
  PlotCanvas& operator=(const PlotCanvas&) = delete;

  void Fill(int x, int y, int w, int h, Rgb colour);
  // A line `thickness` pixels wide.
  void Line(double x0, double y0, double x1, double y1, Rgb colour, int thickness = 2);
  enum class Align { Left, Centre, Right };
  // Text with its top edge at y; returns its width.
  int Text(const std::string& text, int x, int y, int size, Rgb colour, Align align = Align::Left,
           bool bold = false);
  void Save(const std::filesystem::path& file) const;  // throws std::runtime_error

 private:
  void Dot(int x, int y, Rgb colour, int size);
  TTF_Font* Font(int size, bool bold);

  struct Resources;
  std::unique_ptr<Resources> res_;
};

}  // namespace app
