#pragma once
// The game's two faces, regular and bold (DejaVu Sans), opened once and sized per use.

#include <filesystem>

#include "engine/backend/sdl/sdl_handles.hpp"

namespace eng::sdl {

class FontSet {
 public:
  // Finds the faces through fontconfig; throws BackendError naming a missing one.
  FontSet();
  TTF_Font* Face(bool bold) const { return bold ? bold_.get() : regular_.get(); }
  const std::filesystem::path& file(bool bold) const { return bold ? boldFile_ : regularFile_; }

 private:
  std::filesystem::path regularFile_;
  std::filesystem::path boldFile_;
  FontPtr regular_;
  FontPtr bold_;
};

}  // namespace eng::sdl
