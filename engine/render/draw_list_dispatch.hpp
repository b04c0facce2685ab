#pragma once
// Walks a frame's DrawList for a backend: the clip commands are kept on a ClipStack here, and
// the backend is handed the drawing commands and each change of the clip in the target's pixels.

#include <optional>
#include <type_traits>
#include <variant>

#include "engine/render/clip_stack.hpp"
#include "engine/render/draw_list.hpp"

namespace eng {

// One callable out of several lambdas, one for each kind of command.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out for the browser's compiler, which deduces no aggregate's arguments.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// `draw` is called with each SpriteCommand, RectCommand and TextCommand in order, and
// `setClip` with clips.pixels() after every push and pop (none: clip nothing). Under a clip
// that hides all neither is called. `clips` is reset first, to a target `targetHeight` tall.
template <class Draw, class SetClip>
void DispatchDrawList(const DrawList& list, int targetHeight, ClipStack& clips, Draw&& draw,
                      SetClip&& setClip) {
  clips.Reset(targetHeight);
  for (const DrawCommand& command : list.commands()) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, PushClipCommand> || std::is_same_v<T, PopClipCommand>) {
            if constexpr (std::is_same_v<T, PushClipCommand>) {
              clips.Push(c.rect);
            } else {
              clips.Pop();
            }
            if (!clips.hidesAll()) setClip(clips.pixels());
          } else if (!clips.hidesAll()) {
            draw(c);
          }
        },
        command);
  }
}

}  // namespace eng
