#include "engine/backend/sdl/alsa_quiet.hpp"

#include <dlfcn.h>

namespace eng::sdl {
namespace {

// ALSA's snd_lib_error_handler_t.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void AlsaQuiet::Closer::operator()(void* library) const {
  dlclose(library);
}

AlsaQuiet::AlsaQuiet() {
  // The same library SDL opens for its ALSA driver, so the handler is the one SDL's calls meet.
  library_.reset(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL));
  if (!library_) return;
  auto* set = reinterpret_cast<SetErrorHandler>(dlsym(library_.get(), "snd_lib_error_set_handler"));
  if (!set) {
    library_.reset();
    return;
  }
  set(&SayNothing);
}

}  // namespace eng::sdl
