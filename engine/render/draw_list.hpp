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
  // The same, with the name copied into storage the list keeps from frame to frame: a name too
  // long to be held inline does not allocate once the list has drawn one as long.
  void Sprite(const std::string& name, Rect dest, float rotation, Color tint, bool flipX,
              bool flipY) {
    std::string kept;
    if (name.size() > kInlineName && !spareNames_.empty()) {
      kept = std::move(spareNames_.back());
      spareNames_.pop_back();
    }
    kept.assign(name);
    commands_.emplace_back(std::in_place_type<SpriteCommand>, std::move(kept), dest, rotation, tint,
                           flipX, flipY);
  }
  void Rectangle(RectCommand c) { commands_.emplace_back(std::move(c)); }
  void Text(TextCommand c) {
    commands_.emplace_back(std::in_place_type<TextCommand>, std::move(c));
  }
  void PushClip(Rect r) { commands_.emplace_back(PushClipCommand{r}); }
  void PopClip() { commands_.emplace_back(PopClipCommand{}); }

  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::size_t size() const { return commands_.size(); }
  // Keeps its capacity, and the storage of long sprite names, from frame to frame (no more
  // than a frame's worth of them: commands made elsewhere may bring names it never takes back).
  void Clear() {
    for (DrawCommand& c : commands_) {
      auto* sprite = std::get_if<SpriteCommand>(&c);
      if (sprite && sprite->sprite.capacity() > kInlineName &&
          spareNames_.size() < commands_.size())
        spareNames_.push_back(std::move(sprite->sprite));
    }
    commands_.clear();
  }

 private:
  static constexpr std::size_t kInlineName = 15;  // what a string holds without the heap
  std::vector<DrawCommand> commands_;
  std::vector<std::string> spareNames_;
};

}  // namespace eng
