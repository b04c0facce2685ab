#pragma once
// The clip rectangles of a frame's DrawList as they nest, each cut to the ones around it, and
// the whole pixels of a top-left based target they come to. A clip with no pixels left is kept
// apart: the platforms take an empty clip rectangle as "no clipping", so a backend skips the
// drawing under it instead.

#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

// Whole pixels, origin at the top left, y down.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

class ClipStack {
 public:
  // No clip; the target is `targetHeight` pixels tall.
  void Reset(int targetHeight);
  // `rect` is in the list's pixels (origin lower left, y up).
  void Push(const Rect& rect);
  // A pop with nothing pushed is ignored.
  void Pop();

  // Nothing drawn now can show.
  bool hidesAll() const { return hidesAll_; }
  // The clip now, in the target's pixels; none when nothing is clipped (or all is hidden).
  std::optional<PixelRect> pixels() const { return pixels_; }

 private:
  void Update();

  int targetHeight_ = 0;
  std::vector<Rect> clips_;  // intersected, in the list's coordinates
  std::optional<PixelRect> pixels_;
  bool hidesAll_ = false;
};

}  // namespace eng
