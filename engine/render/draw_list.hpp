#pragma once
// One frame's drawing, in screen pixels with the origin at the lower left and y growing up.
// The game's drawables fill it; a backend turns it into pixels (or ignores it, headless).

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct SpriteCommand {
  std::string sprite;  // name of an SVG under content/art, without extension
  Rect dest;           // pixels
  float rotation = 0;  // degrees counter-clockwise about the centre of dest
  Color tint;
  bool flipX = false;
  bool flipY = false;
};

struct RectCommand {
  Rect dest;
  Color fill;
  float cornerRadius = 0;  // pixels
  Color outline = Color::Clear();
  float outlineWidth = 0;  // pixels
};

struct TextCommand {
  std::string text;     // UTF-8
  Rect dest;            // the label's rectangle; text is aligned inside it
  float fontSize = 40;  // pixels
  Color color;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool bold = false;
  Color outline = Color::Clear();
  float outlineWidth = 0;  // pixels
  bool wrap = false;
  bool shrinkToFit = false;  // a line wider than dest is drawn smaller rather than spilling over
};

// Everything drawn until the matching PopClip is clipped to `rect`.
struct PushClipCommand {
  Rect rect;
};
struct PopClipCommand {};

using DrawCommand =
    std::variant<SpriteCommand, RectCommand, TextCommand, PushClipCommand, PopClipCommand>;

class DrawList {
 public:
  void Sprite(SpriteCommand c) { commands_.emplace_back(std::move(c)); }
  void Rectangle(RectCommand c) { commands_.emplace_back(std::move(c)); }
  void Text(TextCommand c) { commands_.emplace_back(std::move(c)); }
  void PushClip(Rect r) { commands_.emplace_back(PushClipCommand{r}); }
  void PopClip() { commands_.emplace_back(PopClipCommand{}); }

  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::size_t size() const { return commands_.size(); }
  void Clear() { commands_.clear(); }  // keeps its capacity from frame to frame

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace eng
