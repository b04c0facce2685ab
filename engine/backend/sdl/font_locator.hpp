#pragma once
// Finds the system's font files through fontconfig.

#include <filesystem>
#include <string>

namespace eng::sdl {

// The file of `family` (bold or regular). Throws BackendError naming what was looked for when
// fontconfig has no such family (it would otherwise hand back some other font).
std::filesystem::path FindFontFile(const std::string& family, bool bold);

}  // namespace eng::sdl
