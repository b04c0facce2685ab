/*
 * Resolves sprite names to SVG files and caches each one's size, or a placeholder entry when it
 * cannot be used. Find does the reading and stores failures as well as successes, so a file is
 * read once until the art folder changes. Preload fills the same cache for the whole folder, and
 * MarkBroken turns a good entry into a placeholder. Failures pass through Unavailable, which logs
 * and advances the generation.
 */
#include "engine/render/sprite_library.hpp"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/render/svg_size.hpp"

namespace eng {
namespace {

bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = std::move(text).str();
  return !in.bad();
}

}  // namespace

SpriteLibrary::SpriteLibrary(World& world) : world_(world) {}

void SpriteLibrary::SetArtFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // Destroys the entries, so references obtained from Find end here.
  entries_.clear();
  ++generation_;
}

bool SpriteLibrary::IsValidName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    // Explicit ranges keep the test independent of the locale; dots and slashes fail it.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

SpriteInfo& SpriteLibrary::Unavailable(std::string name, const std::string& reason) {
  world_.log().Warning("Sprite '" + name + "': " + reason + "; drawing a placeholder");
  // Overwrites an existing entry in place, so references to it stay valid and see the placeholder.
  SpriteInfo& info = entries_[std::move(name)];
  info = SpriteInfo{false, kPlaceholderSize, {}};
  ++generation_;
  return info;
}

const SpriteInfo& SpriteLibrary::Find(std::string_view name) {
  if (const auto it = entries_.find(name); it != entries_.end()) return it->second;
  // Must come before the path is built, since the name becomes part of it.
  if (!IsValidName(name)) {
    return Unavailable(std::string(name), "not a plain name (letters, digits, '_' and '-')");
  }
  std::filesystem::path file = folder_ / (std::string(name) + ".svg");
  std::string document;
  if (!ReadFile(file, document)) {
    return Unavailable(std::string(name), "no file " + file.string());
  }
  const SvgSizeResult parsed = ParseSvgSize(document);
  if (!parsed.size) {
    return Unavailable(std::string(name), file.string() + ": " + parsed.error);
  }
  SpriteInfo& info = entries_[std::string(name)];
  info = SpriteInfo{true, *parsed.size, std::move(file)};
  return info;
}

std::map<std::string, Vec2> SpriteLibrary::Preload() {
  std::map<std::string, Vec2> sizes;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::filesystem::path& path = entry.path();
    const std::string name = path.stem().string();
    if (path.extension() != ".svg" || !IsValidName(name)) continue;
    const SpriteInfo& info = Find(name);
    if (info.available) sizes[name] = info.nativeSize;
  }
  return sizes;
}

void SpriteLibrary::MarkBroken(std::string_view name, std::string_view reason) {
  const SpriteInfo& info = Find(name);
  if (!info.available) return;  // already warned
  // The message copies the file path before Unavailable overwrites the entry that info refers to.
  Unavailable(std::string(name), info.file.string() + ": " + std::string(reason));
}

}  // namespace eng
