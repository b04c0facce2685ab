#pragma once
// A text label: its string, colour, size in canvas units, alignment inside its rectangle,
// weight, an outline for legibility over art, and wrapping.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/draw_list.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

inline std::string_view EnumName(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return "Left";
    case TextAlign::Center:
      return "Center";
    case TextAlign::Right:
      return "Right";
  }
  return "Center";
}

inline std::string_view EnumName(TextVAlign align) {
  switch (align) {
    case TextVAlign::Top:
      return "Top";
    case TextVAlign::Middle:
      return "Middle";
    case TextVAlign::Bottom:
      return "Bottom";
  }
  return "Middle";
}

class Text : public Graphic {
  LK_COMPONENT(Text)
 public:
  static constexpr Color kInk = Color::Hex(0x1B2631);

  Text() : Graphic(kInk) {}

  float fontSize = 40;  // canvas units
  TextAlign alignment = TextAlign::Center;
  TextVAlign verticalAlignment = TextVAlign::Middle;
  bool bold = false;
  Color outlineColor = Color::Clear();
  float outlineWidth = 0;  // canvas units
  bool wrap = false;
  // A single line wider than the rectangle is drawn smaller instead of running past it.
  bool shrinkToFit = false;

  const std::string& text() const { return text_; }
  // Copied into the storage the text has, so a text set in every event takes no new memory.
  void setText(std::string_view text) { text_.assign(text); }

  void InspectFields(Inspector& inspector) const override;
  std::optional<std::string> InspectText() const override { return text_; }
  void Paint(const UiPaint& paint) const override;

 private:
  std::string text_;
};

}  // namespace eng
