#pragma once
// The named sprites: SVG files in the art folder, one per sprite ("pond_open" is
// <art>/pond_open.svg). Knows each sprite's native size from the file's header, so layout works
// headless; the window backend rasterises the files when they are first drawn.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace eng {

class World;

// What a look at one art file found: its native size, or why it cannot be drawn.
struct SpriteFileCheck {
  std::optional<Vec2> size;
  std::string error;  // when there is no size
};

struct SpriteInfo {
  bool available = false;  // false: missing, malformed or badly named; a placeholder is drawn
  Vec2 nativeSize;         // pixels at scale 1 (the placeholder's size when unavailable)
  std::filesystem::path file;
};

class SpriteLibrary {
 public:
  static constexpr float kPixelsPerUnit = 100;
  static constexpr Vec2 kPlaceholderSize{100, 100};
  // An art file is read whole and rasterised in memory: these bound what one costs. The
  // pictures are a few KiB and at most a screen wide; content/README.md states the limits.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
  static constexpr float kMaxNativeSide = 4096;  // pixels, each way

  // Reads `file` within kMaxFileBytes (a regular file only) and its declared size, which must
  // lie within kMaxNativeSide.
  static SpriteFileCheck CheckFile(const std::filesystem::path& file);

  explicit SpriteLibrary(World& world);

  // Where the SVG files are; the app points it at <content>/art. Forgets what it has read.
  void SetArtFolder(std::filesystem::path folder);
  const std::filesystem::path& artFolder() const { return folder_; }

  // Letters, digits, '_' and '-' only, so a name never reaches outside the art folder.
  static bool IsValidName(std::string_view name);

  // Reads the sprite's header on first use. A bad name, a missing file, one CheckFile refuses
  // or a malformed header logs one warning for that name and gives an unavailable entry.
  const SpriteInfo& Find(std::string_view name);
  Vec2 NativeSize(std::string_view name) { return Find(name).nativeSize; }
  // World size at scale 1: the native size over the pixels per unit.
  Vec2 WorldSize(std::string_view name) { return NativeSize(name) / kPixelsPerUnit; }

  // Reads the header of every sprite file in the folder (files whose names are not sprite
  // names are skipped); returns the native sizes of those that are usable.
  std::map<std::string, Vec2> Preload();

  // A backend could not rasterise the file: from now on it draws the placeholder.
  void MarkBroken(std::string_view name, std::string_view reason);

  // Changes whenever a sprite known before changes (another folder, a sprite found broken),
  // so that what was read from an entry can be kept until then.
  unsigned generation() const { return generation_; }

 private:
  SpriteInfo& Unavailable(std::string name, const std::string& reason);

  World& world_;
  std::filesystem::path folder_ = "content/art";
  std::map<std::string, SpriteInfo, std::less<>> entries_;
  unsigned generation_ = 0;
};

}  // namespace eng
