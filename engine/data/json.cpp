#include "engine/data/json.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "engine/data/float_chars.hpp"
#include "engine/data/utf8_text.hpp"

namespace eng {
namespace {

constexpr std::size_t kExcerptLength = 48;

// Cut between characters, and whatever bytes the text held shown as valid UTF-8: the excerpt
// goes to the log.
std::string Excerpt(std::string_view text) {
  const std::string_view shown = Utf8Prefix(text, kExcerptLength);
  return ValidUtf8(shown) + (shown.size() < text.size() ? "..." : "");
}

void AppendDouble(double value, std::string& out) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  const auto [end, error] = FloatToChars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc{}) throw std::runtime_error("number too long for its text");
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  out += text;
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void Append(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        // Going through a Json string gives the key its quotes and escapes.
        out += Json(key).dump();
        out += ':';
        Append(member, out);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& element : value) {
        if (!first) out += ',';
        first = false;
        Append(element, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::number_float:
      AppendDouble(value.get<double>(), out);
      return;
    default:
      // Null, flags, integers and strings: nlohmann's compact text (and its escaping).
      out += value.dump();
      return;
  }
}

}  // namespace

// The parser's reason quotes the bytes it last read, which may be half a character.
JsonParseError::JsonParseError(std::string_view text, std::string_view reason)
    : std::runtime_error(
          fmt::format("malformed JSON \"{}\": {}", Excerpt(text), ValidUtf8(reason))),
      excerpt_(Excerpt(text)),
      reason_(ValidUtf8(reason)) {}

std::string ToJsonText(const Json& value) {
  std::string out;
  Append(value, out);
  return out;
}

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    throw JsonParseError(text, error.what());
  } catch (const Json::out_of_range& error) {
    // A number too large for a double ("1e400") is no JSON this game reads either.
    throw JsonParseError(text, error.what());
  }
}

}  // namespace eng
