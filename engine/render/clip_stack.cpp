/*
 * Nests clip rectangles, storing each already cut to its parent, so the last alone is the clip in
 * force. Every change ends in Update, which derives the pixel clip or the hidden flag from it.
 */
#include "engine/render/clip_stack.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give a zero side, never a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void ClipStack::Reset(int targetHeight) {
  targetHeight_ = targetHeight;
  clips_.clear();
  Update();
}

void ClipStack::Push(const Rect& rect) {
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
  Update();
}

void ClipStack::Pop() {
  if (!clips_.empty()) clips_.pop_back();
  Update();
}

void ClipStack::Update() {
  pixels_.reset();
  hidesAll_ = false;
  if (clips_.empty()) return;
  const Rect& r = clips_.back();
  // Every pixel the clip touches, so that nothing inside it is cut.
  const float top = static_cast<float>(targetHeight_) - (r.y + r.height);
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(top));
  const int x1 = static_cast<int>(std::ceil(r.x + r.width));
  // On a target 100 tall, y 10.5 and height 20 give top 69.5, so rows 69 to 89.
  const int y1 = static_cast<int>(std::ceil(top + r.height));
  hidesAll_ = x1 <= x0 || y1 <= y0;
  if (!hidesAll_) pixels_ = PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
