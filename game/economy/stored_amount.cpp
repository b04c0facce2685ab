/*
 * Moves big amounts between the store and memory as text. The readers go through one strict parse,
 * so a malformed text throws instead of counting as zero.
 */
#include "game/economy/stored_amount.hpp"

#include "engine/core/world.hpp"

namespace game {

eng::BigAmount ReadAmount(std::string_view key, std::string_view defaultText) {
  eng::BigAmount value;
  ReadAmount(key, defaultText, value);
  return value;
}

void ReadAmount(std::string_view key, std::string_view defaultText, eng::BigAmount& out) {
  const std::string_view text = eng::World::Current().store().GetStringView(key, defaultText);
  if (!eng::BigAmount::TryParse(text, out)) throw StoredAmountError(key, text);
}

void WriteAmount(std::string_view key, const eng::BigAmount& value) {
  eng::World::Current().store().SetString(key, value.ToString());
}

// Unlike WriteAmount it also calls Save on the store, after the new text is set.
void WriteAmountAndSave(std::string_view key, const eng::BigAmount& value) {
  eng::SettingsStore& store = eng::World::Current().store();
  store.SetString(key, value.ToString());
  store.Save();
}

}  // namespace game
