#pragma once
// One frame's drawing, in screen pixels with the origin at the lower left and y growing up.
// The game's drawables fill it; a backend turns it into pixels (or ignores it, headless).
// The list keeps its commands' storage from frame to frame: a drawable asks for the next
// command of a kind and fills it in, and a frame drawn like the last one allocates nothing.

#include <cstddef>
#include <span>
#include <string>
#include <utility>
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

  bool operator==(const SpriteCommand&) const = default;
  // Back to the defaults, keeping the name's storage.
  void Reset() {
    std::string name = std::move(sprite);
    *this = SpriteCommand{};
    sprite = std::move(name);
    sprite.clear();
  }
};

struct RectCommand {
  Rect dest;
  Color fill;
  float cornerRadius = 0;  // pixels
  Color outline = Color::Clear();
  float outlineWidth = 0;  // pixels

  bool operator==(const RectCommand&) const = default;
  void Reset() { *this = RectCommand{}; }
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

  bool operator==(const TextCommand&) const = default;
  // Back to the defaults, keeping the text's storage.
  void Reset() {
    std::string kept = std::move(text);
    *this = TextCommand{};
    text = std::move(kept);
    text.clear();
  }
};

// Everything drawn until the matching PopClip is clipped to `rect`.
struct PushClipCommand {
  Rect rect;
  bool operator==(const PushClipCommand&) const = default;
  void Reset() { *this = PushClipCommand{}; }
};
struct PopClipCommand {
  bool operator==(const PopClipCommand&) const = default;
  void Reset() {}
};

using DrawCommand =
    std::variant<SpriteCommand, RectCommand, TextCommand, PushClipCommand, PopClipCommand>;

class DrawList {
 public:
  // The next command, of kind C, with every field at its default; it reuses the storage of
  // the command that stood in its place before (its texts keep their capacity).
  // A slot that changes kind hands its string to the next command that needs one, so figures
  // coming and going (which shift the kinds along the list) take no new memory either.
  template <class C>
  C& Add() {
    if (size_ == commands_.size()) commands_.emplace_back(std::in_place_type<PopClipCommand>);
    DrawCommand& slot = commands_[size_++];
    if (C* same = std::get_if<C>(&slot)) {
      same->Reset();
      return *same;
    }
    if (std::string* old = StringOf(slot)) spareStrings_.push_back(std::move(*old));
    C& fresh = slot.emplace<C>();
    if (std::string* storage = StringOf(slot); storage && !spareStrings_.empty()) {
      *storage = std::move(spareStrings_.back());
      storage->clear();
      spareStrings_.pop_back();
    }
    return fresh;
  }
  void Sprite(SpriteCommand c) { Add<SpriteCommand>() = std::move(c); }
  void Rectangle(RectCommand c) { Add<RectCommand>() = c; }
  void Text(TextCommand c) { Add<TextCommand>() = std::move(c); }
  void PushClip(Rect r) { Add<PushClipCommand>().rect = r; }
  void PopClip() { Add<PopClipCommand>(); }

  std::span<const DrawCommand> commands() const { return {commands_.data(), size_}; }
  std::size_t size() const { return size_; }
  // Empties the list, keeping every command's storage for the next frame.
  void Clear() { size_ = 0; }

  friend bool operator==(const DrawList& a, const DrawList& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (!(a.commands_[i] == b.commands_[i])) return false;
    }
    return true;
  }

 private:
  static std::string* StringOf(DrawCommand& command) {
    if (auto* sprite = std::get_if<SpriteCommand>(&command)) return &sprite->sprite;
    if (auto* text = std::get_if<TextCommand>(&command)) return &text->text;
    return nullptr;
  }

  std::vector<DrawCommand> commands_;      // the first size_ are this frame's
  std::vector<std::string> spareStrings_;  // from slots that changed kind
  std::size_t size_ = 0;
};

}  // namespace eng
