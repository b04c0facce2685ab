#pragma once
// Reads an SVG's intrinsic size from its root element alone, without rasterising it, so the
// sprite sizes are known headless and before anything is drawn.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace eng {

struct SvgSizeResult {
  std::optional<Vec2> size;  // pixels; empty when the header does not give one
  std::string error;         // why not, when empty
};

// The size an SVG rasteriser gives the picture at scale 1: width and height (in px, or in
// absolute units at 96 dpi), the missing one taken from the viewBox's aspect, or the viewBox
// itself when neither is given.
SvgSizeResult ParseSvgSize(std::string_view document);

}  // namespace eng
