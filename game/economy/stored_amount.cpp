#include "game/economy/stored_amount.hpp"

#include "engine/core/world.hpp"

namespace game {

eng::BigAmount ReadAmount(std::string_view key, std::string_view defaultText) {
  const std::string text = eng::World::Current().store().GetString(key, defaultText);
  eng::BigAmount value;
  if (!eng::BigAmount::TryParse(text, value)) throw StoredAmountError(key, text);
  return value;
}

void WriteAmount(std::string_view key, const eng::BigAmount& value) {
  eng::World::Current().store().SetString(key, value.ToString());
}

void WriteAmountAndSave(std::string_view key, const eng::BigAmount& value) {
  eng::SettingsStore& store = eng::World::Current().store();
  store.SetString(key, value.ToString());
  store.Save();
}

}  // namespace game
