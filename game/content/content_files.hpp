#pragma once
// Authored tables are JSON files under the content folder (content/ by default, or --content DIR).
// A file that is missing or breaks a rule stops the start with a message naming the file, the
// record and the field.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/json.hpp"

namespace eng {
class World;
}

namespace game {

class ContentError : public std::runtime_error {
 public:
  // "content/ponds.json: record 3 (\"Scallop\"), field _rateX: needs 11 entries, has 10"
  ContentError(std::string_view file, std::string_view where, std::string_view problem);
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

// Where the content is read from, kept by the world.
struct ContentLocation {
  std::filesystem::path dir = LK_CONTENT_DIR;
};

std::filesystem::path ContentDir(const eng::World& world);
void SetContentDir(eng::World& world, std::filesystem::path dir);

// A table is read whole into memory and parsed there: this bounds what that costs. The tables
// are a few KiB; content/README.md states the limit.
inline constexpr std::size_t kMaxTableBytes = 1024 * 1024;

// Parses `<content dir>/<relativePath>`; throws ContentError naming the file when it is missing,
// not a regular file, larger than kMaxTableBytes or not valid JSON.
eng::Json ReadContentJson(const eng::World& world, std::string_view relativePath);
eng::Json ReadContentJsonFile(const std::filesystem::path& path);

// Helpers for checking a record: each throws ContentError with file, record and field.
class RecordReader {
 public:
  RecordReader(std::string file, std::string record, const eng::Json& json);
  const eng::Json& json() const { return json_; }
  const std::string& file() const { return file_; }
  const std::string& record() const { return record_; }

  const eng::Json& Field(std::string_view name) const;  // must exist
  bool Has(std::string_view name) const;
  int Int(std::string_view name) const;  // a whole number that fits an int
  // A count or size the screens and the memory must hold: refused outside low..high, with the
  // range and what it is (`what`, e.g. "the slots across the screen") in the message.
  int IntIn(std::string_view name, int low, int high, std::string_view what) const;
  // The same for the length of a list.
  void CountIn(std::string_view name, std::size_t count, std::size_t low, std::size_t high,
               std::string_view what) const;
  double Number(std::string_view name) const;
  std::string Text(std::string_view name) const;
  bool Flag(std::string_view name) const;
  const eng::Json& Array(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

 private:
  std::string file_;
  std::string record_;
  const eng::Json& json_;
};

}  // namespace game
