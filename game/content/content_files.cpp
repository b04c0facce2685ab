/*
 * Locates the content folder, reads JSON tables from it and hands out their fields type-checked. A
 * table path goes through ContentDir to ReadContentJsonFile, and a RecordReader then wraps one
 * parsed object at a time. The typed getters fetch through Field and report through Fail, so a bad
 * value surfaces as a ContentError naming file, record and field.
 */
#include "game/content/content_files.hpp"

#include <climits>

#include "engine/core/world.hpp"
#include "engine/data/bounded_file.hpp"

namespace game {

ContentError::ContentError(std::string_view file, std::string_view where, std::string_view problem)
    : std::runtime_error(std::string(file) + ": " + std::string(where) + ": " +
                         std::string(problem)) {}

// The folder set on this world wins, even an empty one; without that service the build's
// LK_CONTENT_DIR applies.
std::filesystem::path ContentDir(const eng::World& world) {
  const auto* location = world.FindService<ContentLocation>();
  return location ? location->dir : std::filesystem::path(LK_CONTENT_DIR);
}

void SetContentDir(eng::World& world, std::filesystem::path dir) {
  world.Service<ContentLocation>().dir = std::move(dir);
}

eng::Json ReadContentJson(const eng::World& world, std::string_view relativePath) {
  // An absolute `relativePath` would replace the folder here instead of extending it.
  return ReadContentJsonFile(ContentDir(world) / relativePath);
}

eng::Json ReadContentJsonFile(const std::filesystem::path& path) {
  const eng::BoundedFile file = eng::ReadBoundedFile(path, kMaxTableBytes);
  if (!file.bytes) throw ContentError(path.string(), "file", file.error);
  // Parse errors are rethrown as ContentError because their own text does not carry the path.
  try {
    return eng::ParseJson(*file.bytes);
  } catch (const eng::JsonParseError& e) {
    throw ContentError(path.string(), "file", e.what());
  }
}

RecordReader::RecordReader(std::string file, std::string record, const eng::Json& json)
    : file_(std::move(file)), record_(std::move(record)), json_(json) {
  // The parameters have been moved from by now, so the message must use the members.
  if (!json_.is_object()) throw ContentError(file_, record_, "must be a JSON object");
}

void RecordReader::Fail(std::string_view field, std::string_view problem) const {
  throw ContentError(file_, record_ + ", field " + std::string(field), problem);
}

// A field holding null counts as present; the typed getters then refuse it.
bool RecordReader::Has(std::string_view name) const {
  return json_.contains(name);
}

const eng::Json& RecordReader::Field(std::string_view name) const {
  const auto it = json_.find(name);
  // Fail throws, so the end iterator is never dereferenced below.
  if (it == json_.end()) Fail(name, "is missing");
  return *it;
}

int RecordReader::Int(std::string_view name) const {
  const eng::Json& v = Field(name);
  if (!v.is_number_integer()) Fail(name, "must be an integer");
  // Read wide first: a number past an int would otherwise come back as another number.
  const long long wide = v.is_number_unsigned() && v.get<unsigned long long>() > LLONG_MAX
                             ? LLONG_MAX
                             : v.get<long long>();
  // Pinning at LLONG_MAX keeps huge unsigned values failing here: 18446744073709551615 would
  // otherwise convert to -1 and pass.
  if (wide < INT_MIN || wide > INT_MAX)
    Fail(name, "must lie in " + std::to_string(INT_MIN) + ".." + std::to_string(INT_MAX));
  return static_cast<int>(wide);
}

// Both ends are allowed: with 1..5, 5 passes and 6 throws.
int RecordReader::IntIn(std::string_view name, int low, int high, std::string_view what) const {
  const int value = Int(name);
  if (value < low || value > high)
    Fail(name, "must lie in " + std::to_string(low) + ".." + std::to_string(high) + " (" +
                   std::string(what) + "), is " + std::to_string(value));
  return value;
}

// The caller supplies `count`; `name` is not looked up and only labels the message.
void RecordReader::CountIn(std::string_view name, std::size_t count, std::size_t low,
                           std::size_t high, std::string_view what) const {
  if (count < low || count > high)
    Fail(name, "needs " + std::to_string(low) + " to " + std::to_string(high) + " entries (" +
                   std::string(what) + "), has " + std::to_string(count));
}

// Integers are accepted too and converted to double.
double RecordReader::Number(std::string_view name) const {
  const eng::Json& v = Field(name);
  if (!v.is_number()) Fail(name, "must be a number");
  return v.get<double>();
}

std::string RecordReader::Text(std::string_view name) const {
  const eng::Json& v = Field(name);
  if (!v.is_string()) Fail(name, "must be a text");
  return v.get<std::string>();
}

bool RecordReader::Flag(std::string_view name) const {
  const eng::Json& v = Field(name);
  if (!v.is_boolean()) Fail(name, "must be true or false");
  return v.get<bool>();
}

// Returns a reference, not a copy; an empty array passes and element types are left unchecked.
const eng::Json& RecordReader::Array(std::string_view name) const {
  const eng::Json& v = Field(name);
  if (!v.is_array()) Fail(name, "must be an array");
  return v;
}

}  // namespace game
