/*
 * Locates both faces and opens them at an initial size with light hinting, throwing if either
 * fails.
 */
#include "engine/backend/sdl/font_set.hpp"

#include "engine/backend/sdl/font_locator.hpp"

namespace eng::sdl {
namespace {

constexpr const char* kFamily = "DejaVu Sans";

FontPtr Open(const std::filesystem::path& file) {
  FontPtr font(TTF_OpenFont(file.c_str(), 32));
  if (!font) throw BackendError(SdlErrorText("cannot open the font " + file.string()));
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  return font;
}

}  // namespace

// Members initialise in declaration order, so the paths must stay declared before the fonts.
FontSet::FontSet()
    : regularFile_(FindFontFile(kFamily, false)),
      boldFile_(FindFontFile(kFamily, true)),
      regular_(Open(regularFile_)),
      bold_(Open(boldFile_)) {}

}  // namespace eng::sdl
