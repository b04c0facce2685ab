#pragma once
// A picture: a named sprite tinted by its colour, or, without a sprite, a rounded rectangle
// (fill colour, corner radius, outline) so panels and buttons look right before art exists.
// A filled image shows the left `fillAmount` of itself.

#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"

namespace eng {

class SpriteLibrary;

enum class ImageType { Simple, Filled };

inline std::string_view EnumName(ImageType type) {
  return type == ImageType::Filled ? "Filled" : "Simple";
}

class Image : public Graphic {
  LK_COMPONENT(Image)
 public:
  Image() : Graphic(Color::White()) {}

  std::string sprite;           // name of an SVG under content/art; empty: a rounded rectangle
  bool preserveAspect = false;  // keep the sprite's shape (from its file) inside the rectangle
  ImageType type = ImageType::Simple;
  float fillAmount = 1;    // 0..1 of the width, from the left, when Filled
  float cornerRadius = 0;  // canvas units, without a sprite
  Color outlineColor = Color::Clear();
  float outlineWidth = 0;  // canvas units, without a sprite

  void InspectFields(Inspector& inspector) const override;
  void Paint(const UiPaint& paint) const override;

 private:
  Rect AspectFitted(const Rect& rect) const;
  // The sprite's width over its height, read from the library once per sprite name; 0 when
  // it has no usable shape.
  float SpriteRatio() const;
  void PaintSprite(const UiPaint& paint, const Rect& local, float fill) const;
  void PaintRectangle(const UiPaint& paint, const Rect& local, float fill) const;

  mutable SpriteLibrary* library_ = nullptr;  // the world's, found on first use
  mutable std::string ratioOf_;               // the sprite the ratio was read for
  mutable unsigned ratioGeneration_ = ~0u;
  mutable float ratio_ = 0;
};

}  // namespace eng
