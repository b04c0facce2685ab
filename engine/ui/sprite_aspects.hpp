#pragma once
// The width-to-height ratio of the named sprites, for images that keep their sprite's shape.
// Whoever loads the art records the ratios here; an unknown sprite fills its rectangle.

#include <map>
#include <string>
#include <string_view>

namespace eng {

class SpriteAspects {
 public:
  void Set(std::string sprite, float widthOverHeight) {
    ratios_[std::move(sprite)] = widthOverHeight;
  }
  // 0 when unknown.
  float Find(std::string_view sprite) const {
    const auto it = ratios_.find(sprite);
    return it == ratios_.end() ? 0.0f : it->second;
  }

 private:
  std::map<std::string, float, std::less<>> ratios_;
};

}  // namespace eng
