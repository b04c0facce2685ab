#pragma once
// What the window backend throws when it cannot start: no display, no renderer, no font.

#include <stdexcept>

namespace eng::sdl {

class BackendError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng::sdl
