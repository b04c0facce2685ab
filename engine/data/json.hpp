#pragma once
// JSON values and their compact text. Objects keep their members in insertion order.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

using Json = nlohmann::ordered_json;

// Thrown when a text is not valid JSON; what() names the start of the text and the reason,
// both valid UTF-8 whatever the text held.
class JsonParseError : public std::runtime_error {
 public:
  JsonParseError(std::string_view text, std::string_view reason);
  const std::string& excerpt() const { return excerpt_; }
  const std::string& reason() const { return reason_; }  // the parser's words alone

 private:
  std::string excerpt_;
  std::string reason_;
};

// No white space anywhere. Numbers with a fraction are written in their shortest form that
// reads back as the same double (so a float stored through a record keeps its short text);
// integral ones keep a ".0" so that they read back as fractional numbers. Non-finite numbers
// become null, as JSON has no text for them.
std::string ToJsonText(const Json& value);

// The whole text must be one JSON value; anything else throws JsonParseError.
Json ParseJson(std::string_view text);

}  // namespace eng
