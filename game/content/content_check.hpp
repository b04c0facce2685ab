#pragma once
// Every content file is looked at before the game starts, so that a table or a picture that
// cannot serve stops the start with its name, instead of a placeholder, a warning or the memory
// of the machine later on.

#include <filesystem>

namespace game {

// Every table (*.json, anywhere under `dir`) must be a regular file within kMaxTableBytes and
// valid JSON; every picture (art/*.svg) a regular file within SpriteLibrary::kMaxFileBytes with
// a usable header declaring at most SpriteLibrary::kMaxNativeSide pixels each way. Throws
// ContentError naming the first file that is not, and the limit it broke.
void CheckContentFolder(const std::filesystem::path& dir);

}  // namespace game
