#include "game/content/content_check.hpp"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/render/sprite_library.hpp"
#include "game/content/content_files.hpp"

namespace game {
namespace {

// Sorted by name, so that the same folder always names the same first fault.
std::vector<std::filesystem::path> Sorted(std::vector<std::filesystem::path> files) {
  std::sort(files.begin(), files.end());
  return files;
}

[[noreturn]] void CannotList(const std::filesystem::path& dir, const std::error_code& error) {
  throw ContentError(dir.string(), "folder", "cannot be listed: " + error.message());
}

// The tables: every *.json under `dir`, links included whatever they point at (reading one says
// what it is).
std::vector<std::filesystem::path> Tables(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".json" && !it->is_directory(error)) files.push_back(it->path());
  }
  if (error) CannotList(dir, error);
  return Sorted(std::move(files));
}

// The pictures: every *.svg in the art folder (which may itself be a link).
std::vector<std::filesystem::path> Pictures(const std::filesystem::path& art) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(art, error)) return files;
  for (std::filesystem::directory_iterator it(art, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".svg") files.push_back(it->path());
  }
  if (error) CannotList(art, error);
  return Sorted(std::move(files));
}

}  // namespace

void CheckContentFolder(const std::filesystem::path& dir) {
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) {
    throw ContentError(dir.string(), "folder", "is missing or not a folder");
  }
  for (const std::filesystem::path& table : Tables(dir)) ReadContentJsonFile(table);
  for (const std::filesystem::path& picture : Pictures(dir / "art")) {
    const eng::SpriteFileCheck checked = eng::SpriteLibrary::CheckFile(picture);
    if (!checked.size) throw ContentError(picture.string(), "picture", checked.error);
  }
}

}  // namespace game
