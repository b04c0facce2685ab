#include "engine/store/settings_store.hpp"

#include <charconv>
#include <system_error>
#include <utility>

#include "engine/store/store_error.hpp"

namespace eng {
namespace {

template <class Kind>
const Kind* Find(const std::map<std::string, StoredValue, std::less<>>& values,
                 std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return nullptr;
  return std::get_if<Kind>(&found->second);
}

template <class Map, class Value>
void Put(Map& map, std::string_view key, Value&& value) {
  const auto found = map.find(key);
  if (found != map.end()) {
    found->second = std::forward<Value>(value);
  } else {
    map.emplace(std::string(key), std::forward<Value>(value));
  }
}

}  // namespace

bool SettingsStore::HasKey(std::string_view key) const {
  return cache_.find(key) != cache_.end();
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* value = Find<std::int32_t>(cache_, key);
  return value != nullptr ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto* value = Find<float>(cache_, key);
  return value != nullptr ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto* value = Find<std::string>(cache_, key);
  return value != nullptr ? *value : std::string(defaultValue);
}

std::string_view SettingsStore::GetStringView(std::string_view key,
                                              std::string_view defaultValue) const {
  const auto* value = Find<std::string>(cache_, key);
  return value != nullptr ? std::string_view(*value) : defaultValue;
}

std::optional<StoredValue> SettingsStore::Get(std::string_view key) const {
  const auto found = cache_.find(key);
  if (found == cache_.end()) return std::nullopt;
  return found->second;
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  Set(key, StoredValue{value});
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  Set(key, StoredValue{value});
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, StoredValue{std::string(value)});
}

void SettingsStore::Set(std::string_view key, StoredValue value) {
  Put(pending_, key, std::optional<StoredValue>{value});
  Put(cache_, key, std::move(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
  // The cache is the saved state plus the pending writes: a key it lacks is already gone.
  const auto found = cache_.find(key);
  if (found == cache_.end()) return;
  cache_.erase(found);
  Put(pending_, key, std::optional<StoredValue>{});
}

void SettingsStore::DeleteAll() {
  cache_.clear();
  pending_.clear();
  clearAll_ = true;
}

bool SettingsStore::Save() {
  if (!HasPendingWrites()) return !failure_;
  std::vector<Change> changes;
  changes.reserve(pending_.size());
  for (const auto& [key, value] : pending_) changes.push_back({key, value});
  try {
    Commit(clearAll_, changes);
  } catch (const StoreError& error) {
    // The pending writes stay, so the next Save() writes them all.
    const auto* write = dynamic_cast<const SaveWriteError*>(&error);
    SetSaveFailure(SaveFailure{error.what(), write != nullptr && write->diskFull()});
    return false;
  }
  pending_.clear();
  clearAll_ = false;
  SetSaveFailure(std::nullopt);
  return true;
}

SettingsStore::SaveReporter SettingsStore::SetSaveReporter(SaveReporter reporter) {
  std::swap(reporter, reporter_);
  return reporter;
}

void SettingsStore::SetSaveFailure(std::optional<SaveFailure> failure) {
  const bool changed = failure.has_value() != failure_.has_value() ||
                       (failure && failure->diskFull != failure_->diskFull);
  failure_ = std::move(failure);
  // Only changes are told: a game that saves every frame on a full disk logs once.
  if (changed && reporter_) reporter_(failure_);
}

std::vector<std::pair<std::string, StoredValue>> SettingsStore::All() const {
  return {cache_.begin(), cache_.end()};
}

void SettingsStore::LoadCache(std::map<std::string, StoredValue, std::less<>> values) {
  cache_ = std::move(values);
  pending_.clear();
  clearAll_ = false;
}

std::string StoredValueText(const StoredValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  char buffer[32];
  // Shortest text that reads back as the same number.
  const auto [end, error] =
      std::holds_alternative<float>(value)
          ? std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value))
          : std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int32_t>(value));
  if (error != std::errc{}) return {};
  return std::string(buffer, end);
}

}  // namespace eng
