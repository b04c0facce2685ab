#pragma once
// ALSA writes its own errors to standard error: on a machine without a sound card, opening the
// audio device fills the terminal with a dozen lines. SDL reports the failure itself, and the
// game says once that it plays silently, so ALSA's handler is replaced by a quiet one while
// this object lives. Nothing happens where ALSA is not installed.

#include <memory>

namespace eng::sdl {

class AlsaQuiet {
 public:
  AlsaQuiet();
  // Whether ALSA was found and silenced.
  bool active() const { return library_ != nullptr; }

 private:
  struct Closer {
    void operator()(void* library) const;
  };
  std::unique_ptr<void, Closer> library_;
};

}  // namespace eng::sdl
