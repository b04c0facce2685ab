#include "game/economy/stored_value_error.hpp"

#include "engine/data/utf8_text.hpp"

namespace game {
namespace {

// Enough to recognise a value; a 5,000-digit one would drown the log.
constexpr std::size_t kShownText = 80;

std::string Message(std::string_view kind, std::string_view key, std::string_view text,
                    std::string_view detail) {
  // Cut between characters and made valid UTF-8: the message goes to the log.
  std::string shown = eng::ValidUtf8(eng::Utf8Prefix(text, kShownText));
  if (text.size() > kShownText) shown += "... (" + std::to_string(text.size()) + " bytes)";
  std::string message =
      "malformed " + std::string(kind) + " under \"" + std::string(key) + "\": \"" + shown + "\"";
  if (!detail.empty()) message += ": " + std::string(detail);
  return message;
}

}  // namespace

StoredValueError::StoredValueError(std::string_view kind, std::string_view key,
                                   std::string_view text, std::string_view detail)
    : std::runtime_error(Message(kind, key, text, detail)), key_(key) {}

}  // namespace game
