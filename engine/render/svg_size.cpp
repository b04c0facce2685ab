/*
 * Works out a picture's size from the text of its root <svg> element with a small hand-written
 * scanner. ParseSvgSize has ReadRoot skip the prolog and collect the width, height and viewBox
 * attributes, then parses those values and combines them. The attributes are views into the
 * document, so the text must outlive the parsing; the result holds its own copies. Each failure
 * comes back as an error string with no size.
 */
#include "engine/render/svg_size.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/data/float_chars.hpp"

namespace eng {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Only the view is narrowed; no characters are copied.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Parses a number at the front of `s` and drops it; false when there is none.
bool TakeNumber(std::string_view& s, float& out) {
  const char* begin = s.data();
  const char* end = s.data() + s.size();
  // The plus is stepped over in begin alone. The prefix removed below is measured from s.data(),
  // so it still includes the sign.
  if (begin != end && *begin == '+') ++begin;  // from_chars does not take a plus sign
  const auto [ptr, ec] = FloatFromChars(begin, end, out);
  // On failure s is left as it was; out may have been written.
  if (ec != std::errc() || !std::isfinite(out)) return false;
  s.remove_prefix(static_cast<std::size_t>(ptr - s.data()));
  return true;
}

// A length attribute: a number with an absolute unit. Relative units (%, em, ex) give none.
std::optional<float> ParseLength(std::string_view text) {
  std::string_view s = Trim(text);
  float value = 0;
  if (!TakeNumber(s, value)) return std::nullopt;
  // What follows the number is the unit, with spaces around it allowed: "12 px" and "12px" are the
  // same.
  const std::string_view unit = Trim(s);
  constexpr float kDpi = 96;
  struct Unit {
    std::string_view name;
    float pixels;
  };
  // Factors to pixels at 96 to the inch: 72pt, 6pc, 25.4mm and 1in each come to 96. The match is
  // exact and case-sensitive, so "PX" gives no length.
  constexpr std::array<Unit, 7> kUnits{{{"", 1},
                                        {"px", 1},
                                        {"pt", kDpi / 72},
                                        {"pc", kDpi / 6},
                                        {"mm", kDpi / 25.4f},
                                        {"cm", kDpi / 2.54f},
                                        {"in", kDpi}}};
  for (const Unit& u : kUnits) {
    if (unit == u.name) return value * u.pixels;
  }
  return std::nullopt;
}

// Takes four numbers separated by spaces or commas and keeps the last two: "0 0 24 32" gives 24 x
// 32. The first two must still parse, and anything left after the fourth refuses the whole value.
// The sign of the size is left to the caller to check.
std::optional<Vec2> ParseViewBoxSize(std::string_view text) {
  std::string_view s = text;
  std::array<float, 4> v{};
  for (float& item : v) {
    while (!s.empty() && (IsSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
    if (!TakeNumber(s, item)) return std::nullopt;
  }
  if (!Trim(s).empty()) return std::nullopt;
  return Vec2{v[2], v[3]};
}

// Skips the prolog: whitespace, <?xml ...?>, comments and <!DOCTYPE ...>. Returns the offset
// of the first element's '<', or npos.
std::size_t SkipProlog(std::string_view doc) {
  std::size_t i = 0;
  if (doc.starts_with("\xEF\xBB\xBF")) i = 3;  // byte order mark
  while (i < doc.size()) {
    if (IsSpace(doc[i])) {
      ++i;
    } else if (doc.substr(i, 4) == "<!--") {
      // Comments are tried before the general "<!" case because they may contain a '>' that does
      // not end them, as in "<!-- a > b -->".
      const std::size_t end = doc.find("-->", i + 4);
      if (end == std::string_view::npos) return std::string_view::npos;
      i = end + 3;
    } else if (doc.substr(i, 2) == "<?" || doc.substr(i, 2) == "<!") {
      const std::size_t end = doc.find('>', i + 2);
      if (end == std::string_view::npos) return std::string_view::npos;
      i = end + 1;
    } else if (doc[i] == '<') {
      return i;
    } else {
      return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// An empty optional means the attribute was absent, which differs from one present with an empty
// value.
struct RootAttributes {
  std::optional<std::string_view> width, height, viewBox;
};

// Reads the attributes of the root <svg ...> element; false with `error` set when malformed.
// A root that is not self-closing must be closed somewhere after it: a cut-off file is not art.
bool ReadRoot(std::string_view doc, RootAttributes& out, std::string& error) {
  const std::size_t start = SkipProlog(doc);
  // The character after "<svg" is checked so that a longer element name, such as "<svgfoo", is not
  // taken for the root.
  if (start == std::string_view::npos || doc.substr(start, 4) != "<svg" ||
      start + 4 >= doc.size() ||
      !(IsSpace(doc[start + 4]) || doc[start + 4] == '>' || doc[start + 4] == '/')) {
    error = "no <svg> root element";
    return false;
  }
  std::size_t i = start + 4;
  // Each pass reads one attribute or meets the end of the tag. Running out of text breaks out to
  // the "not closed" error after the loop.
  while (true) {
    while (i < doc.size() && IsSpace(doc[i])) ++i;
    if (i >= doc.size()) break;
    if (doc.substr(i, 2) == "/>") return true;
    if (doc[i] == '>') {
      if (doc.find("</svg>", i) != std::string_view::npos) return true;
      error = "the <svg> element is never closed (a cut-off file?)";
      return false;
    }
    const std::size_t nameStart = i;
    while (i < doc.size() && !IsSpace(doc[i]) && doc[i] != '=' && doc[i] != '>' && doc[i] != '/') {
      ++i;
    }
    const std::string_view name = doc.substr(nameStart, i - nameStart);
    while (i < doc.size() && IsSpace(doc[i])) ++i;
    // The name is also empty when a '/' is not followed by '>', so a stray slash ends here and
    // cannot stall the loop.
    if (name.empty() || i >= doc.size() || doc[i] != '=') {
      error = "malformed attribute in the <svg> element";
      return false;
    }
    ++i;
    while (i < doc.size() && IsSpace(doc[i])) ++i;
    if (i >= doc.size() || (doc[i] != '"' && doc[i] != '\'')) {
      error = "unquoted attribute value in the <svg> element";
      return false;
    }
    // The value runs to the next quote of the same kind, so the other kind may appear inside it.
    const char quote = doc[i++];
    const std::size_t valueEnd = doc.find(quote, i);
    if (valueEnd == std::string_view::npos) break;
    const std::string_view value = doc.substr(i, valueEnd - i);
    i = valueEnd + 1;
    // Other attributes are read past and dropped; a repeated one keeps its last value.
    if (name == "width") out.width = value;
    if (name == "height") out.height = value;
    if (name == "viewBox") out.viewBox = value;
  }
  error = "the <svg> element is not closed";
  return false;
}

}  // namespace

SvgSizeResult ParseSvgSize(std::string_view document) {
  SvgSizeResult result;
  RootAttributes root;
  if (!ReadRoot(document, root, result.error)) return result;

  std::optional<Vec2> box;
  if (root.viewBox) {
    box = ParseViewBoxSize(*root.viewBox);
    // A bad viewBox fails the file even when width and height would have been enough. The positive
    // sizes ensured here also keep the divisions below from dividing by zero.
    if (!box || box->x <= 0 || box->y <= 0) {
      result.error = "malformed viewBox \"" + std::string(*root.viewBox) + "\"";
      return result;
    }
  }
  // 0 stands for a length that is absent or relative (the viewBox decides).
  const float width = root.width ? ParseLength(*root.width).value_or(0.0f) : 0.0f;
  const float height = root.height ? ParseLength(*root.height).value_or(0.0f) : 0.0f;
  // Only negative lengths are refused; an explicit 0 is treated like an absent one.
  if (width < 0 || height < 0) {
    result.error = "width and height must be positive";
    return result;
  }
  if (width > 0 && height > 0) {
    result.size = Vec2{width, height};
  } else if (box && width > 0) {
    // Width 200 with a 100 x 50 viewBox gives height 200 * 50 / 100 = 100.
    result.size = Vec2{width, width * box->y / box->x};
  } else if (box && height > 0) {
    result.size = Vec2{height * box->x / box->y, height};
  } else if (box) {
    result.size = box;
  } else {
    result.error = "no usable width, height or viewBox";
  }
  return result;
}

}  // namespace eng
