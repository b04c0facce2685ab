/*
 * Finds sprites by name in the art folder and remembers the outcome, good or bad, so that each
 * name is read and checked once per folder. Find validates the name, looks for the file and has
 * CheckFile read its size; failures go through Unavailable, which stores a placeholder entry.
 * MarkBroken later turns a good entry into such a placeholder. The generation counter tells
 * callers when to drop what they copied from an entry.
 */
#include "engine/render/sprite_library.hpp"

#include <fmt/format.h>

#include <utility>

#include "engine/core/world.hpp"
#include "engine/data/bounded_file.hpp"
#include "engine/render/svg_size.hpp"

namespace eng {

SpriteFileCheck SpriteLibrary::CheckFile(const std::filesystem::path& file) {
  const BoundedFile read = ReadBoundedFile(file, kMaxFileBytes);
  if (!read.bytes) return {std::nullopt, read.error};
  SvgSizeResult parsed = ParseSvgSize(*read.bytes);
  if (!parsed.size) return {std::nullopt, "not a usable SVG: " + parsed.error};
  if (parsed.size->x > kMaxNativeSide || parsed.size->y > kMaxNativeSide) {
    return {std::nullopt,
            fmt::format("declares {} x {} pixels, more than the limit of {} x {}", parsed.size->x,
                        parsed.size->y, kMaxNativeSide, kMaxNativeSide)};
  }
  return {parsed.size, {}};
}

SpriteLibrary::SpriteLibrary(World& world) : world_(world) {}

void SpriteLibrary::SetArtFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // References handed out by Find die here; the new generation tells holders to look again.
  entries_.clear();
  ++generation_;
}

bool SpriteLibrary::IsValidName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Serves both a first failed lookup and a good entry gone bad: operator[] creates the entry or
// finds the old one, which is overwritten in place, so references to it stay valid and see the
// change.
SpriteInfo& SpriteLibrary::Unavailable(std::string name, const std::string& reason) {
  world_.log().Warning("Sprite '" + name + "': " + reason + "; drawing a placeholder");
  SpriteInfo& info = entries_[std::move(name)];
  info = SpriteInfo{false, kPlaceholderSize, {}};
  ++generation_;
  return info;
}

const SpriteInfo& SpriteLibrary::Find(std::string_view name) {
  if (const auto it = entries_.find(name); it != entries_.end()) return it->second;
  // The name is checked before it becomes part of a path, so separators and dots never reach the
  // file system.
  if (!IsValidName(name)) {
    return Unavailable(std::string(name), "not a plain name (letters, digits, '_' and '-')");
  }
  std::filesystem::path file = folder_ / (std::string(name) + ".svg");
  std::error_code error;
  // With an error code this overload does not throw; a failed query is treated as a missing file.
  if (!std::filesystem::exists(file, error)) {
    return Unavailable(std::string(name), "no file " + file.string());
  }
  const SpriteFileCheck checked = CheckFile(file);
  if (!checked.size) return Unavailable(std::string(name), file.string() + ": " + checked.error);
  SpriteInfo& info = entries_[std::string(name)];
  info = SpriteInfo{true, *checked.size, std::move(file)};
  return info;
}

std::map<std::string, Vec2> SpriteLibrary::Preload() {
  std::map<std::string, Vec2> sizes;
  std::error_code error;
  // A folder that cannot be opened gives an end iterator, and so an empty result.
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
  // The message is built from info.file before the call, which then overwrites that same entry.
  Unavailable(std::string(name), info.file.string() + ": " + std::string(reason));
}

}  // namespace eng
