#pragma once
// A stored text that a strict read could not parse. The message names the key, so that a log
// line leads to the value: malformed time under "LastExitTime": "yesterday".

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class StoredValueError : public std::runtime_error {
 public:
  // `kind` says what the text should have been ("amount", "time", "JSON"); `detail`, when
  // given, why it is not. A long text is shortened in the message.
  StoredValueError(std::string_view kind, std::string_view key, std::string_view text,
                   std::string_view detail = {});
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace game
