#pragma once
// Amounts in the store are their decimal text. A strict read of a malformed text throws an
// error naming the key and the text, which ends the operation that read it.

#include <string>
#include <string_view>

#include "engine/data/big_amount.hpp"
#include "game/economy/stored_value_error.hpp"

namespace game {

class StoredAmountError : public StoredValueError {
 public:
  StoredAmountError(std::string_view key, std::string_view text)
      : StoredValueError("amount", key, text) {}
};

eng::BigAmount ReadAmount(std::string_view key, std::string_view defaultText);
// The same into `out`, reusing its storage: for what reads an amount in every frame.
void ReadAmount(std::string_view key, std::string_view defaultText, eng::BigAmount& out);
void WriteAmount(std::string_view key, const eng::BigAmount& value);
void WriteAmountAndSave(std::string_view key, const eng::BigAmount& value);

}  // namespace game
