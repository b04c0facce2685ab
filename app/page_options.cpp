/*
 * Fills a local PageOptions from the words in order and hands it over only once every check has
 * passed, so a refused word leaves the caller's struct as it was. A repeated name replaces its
 * earlier value. The rules that look at several parameters, and the default save name, wait until
 * after the loop because the words may come in any order.
 */
#include "app/page_options.hpp"

#include <charconv>
#include <system_error>

namespace app {
namespace {

// The end check refuses trailing text, but by then the number is already stored: "12px" returns
// false with 12 in `out`. Callers therefore pass a scratch variable.
template <class Number>
bool ReadWhole(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out);
  return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

// A canvas size in CSS pixels: a phone's or a desktop window's, not a billboard's.
bool ReadSize(std::string_view text, int& out) {
  int value = 0;
  if (!ReadWhole(text, value) || value < 100 || value > 4096) return false;
  out = value;
  return true;
}

}  // namespace

// '.' and '/' are refused, so a name cannot form a path.
bool IsSaveName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> ParsePageOptions(const std::vector<std::string>& words,
                                            PageOptions& out) {
  PageOptions options;
  for (const std::string& word : words) {
    const auto equals = word.find('=');
    // Without '=', `equals` is npos and the whole word is the name, so a bare "save-in-use" works
    // while a bare "seed" fails on its empty value.
    const std::string_view name = std::string_view(word).substr(0, equals);
    const std::string_view value = equals == std::string::npos
                                       ? std::string_view()
                                       : std::string_view(word).substr(equals + 1);
    if (name == "script") {
      options.script = value;
    } else if (name == "script-name") {
      options.scriptName = value;
    } else if (name == "script-missing") {
      options.scriptMissing = true;
      options.scriptName = value;
    } else if (name == "seed") {
      std::uint64_t seed = 0;
      if (!ReadWhole(value, seed)) {
        return "seed must be a whole number of 0 or more, not \"" + std::string(value) + "\"";
      }
      options.seed = seed;
    } else if (name == "save") {
      if (!IsSaveName(value)) {
        return "save must be a name of 1 to 64 letters, digits, '-' or '_', not \"" +
               std::string(value) + "\"";
      }
      options.save = value;
    } else if (name == "save-in-use") {
      options.saveInUse = true;
    } else if (name == "scene") {
      options.scene = value;
    } else if (name == "width" || name == "height") {
      int& size = name == "width" ? options.width : options.height;
      if (!ReadSize(value, size)) {
        return std::string(name) + " must be a number of CSS pixels from 100 to 4096, not \"" +
               std::string(value) + "\"";
      }
    }
  }
  // 0 can only mean "not given", as ReadSize refuses anything below 100.
  if ((options.width == 0) != (options.height == 0)) return "width and height go together";
  // A script that is missing still counts as one here, so the player's own save is not picked for
  // it.
  if (options.script.empty() && !options.scriptMissing && options.save.empty()) {
    options.save = kPlayerSaveName;
  }
  out = std::move(options);
  return std::nullopt;
}

}  // namespace app
