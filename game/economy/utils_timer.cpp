/*
 * Stores points in time as universal sortable text and reads them back in the same form. The
 * default covers an absent key; a text that is present but malformed throws.
 */
#include "game/economy/utils_timer.hpp"

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "game/economy/stored_time.hpp"

namespace game {

void UtilsTimer::SetDateTime(std::string_view key, eng::TimePoint value) {
  eng::World::Current().store().SetString(key, eng::FormatUniversalSortable(value));
}

eng::TimePoint UtilsTimer::GetDateTime(std::string_view key, eng::TimePoint defaultValue) {
  const eng::SettingsStore& store = eng::World::Current().store();
  if (!store.HasKey(key)) return defaultValue;
  return ReadStoredUniversalSortable(key);
}

}  // namespace game
