/*
 * Serves settings from an in-memory cache and gathers changes until Save hands them to Commit as
 * one batch. A setter writes to both cache_ and pending_, so reads see a value before it is saved;
 * an empty optional in pending_ stands for a deletion. A successful commit empties pending_, while
 * a failed one leaves it for the next try. Map nodes and change entries are recycled between saves
 * so that their strings keep their storage.
 */
#include "engine/store/settings_store.hpp"

#include <charconv>
#include <system_error>
#include <utility>

#include "engine/data/float_chars.hpp"
#include "engine/store/store_error.hpp"

namespace eng {
namespace {

// Returns null both for an absent key and for one holding another type, so a getter falls back to
// its default: after SetInt("k", 3), GetFloat("k", 1.5f) gives 1.5. The pointer leads into the map
// and lasts no longer than the entry's value.
template <class Kind>
const Kind* Find(const std::map<std::string, StoredValue, std::less<>>& values,
                 std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return nullptr;
  return std::get_if<Kind>(&found->second);
}

// Into the storage the slot's text has, when it holds one.
template <class Slot>
void AssignText(Slot& slot, std::string_view text) {
  if (auto* held = std::get_if<std::string>(&slot)) {
    held->assign(text);
  } else {
    slot = std::string(text);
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

// The view points into the cache, so changing or deleting the key, or replacing the cache, can
// leave it dangling. For a missing key it is the caller's own default.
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
  std::optional<StoredValue>& pending = PendingSlot(key);
  if (pending) {
    AssignText(*pending, value);
  } else {
    // The slot is new or holds a deletion; filling it turns the deletion into a write.
    pending.emplace(std::string(value));
  }
  AssignText(CachedSlot(key), value);
}

// Gives the single slot of a key, so a later write replaces an earlier one before the save. A
// recycled slot still holds the value of its former use, whose text storage SetString reuses, so
// the caller must overwrite or reset it.
std::optional<StoredValue>& SettingsStore::PendingSlot(std::string_view key) {
  if (const auto found = pending_.find(key); found != pending_.end()) return found->second;
  if (spareNodes_.empty()) return pending_.emplace(std::string(key), std::nullopt).first->second;
  PendingMap::node_type node = std::move(spareNodes_.back());
  spareNodes_.pop_back();
  // A node outside the map may have its key changed. The search above found no such key, so the
  // insert below succeeds.
  node.key().assign(key);
  return pending_.insert(std::move(node)).position->second;
}

StoredValue& SettingsStore::CachedSlot(std::string_view key) {
  if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
  return cache_.emplace(std::string(key), StoredValue{}).first->second;
}

// Brings changes_ to the size of pending_ by parking or taking back entries instead of destroying
// them. After a save of five changes, one of two parks three; a following one of four takes two
// back.
void SettingsStore::GatherChanges() {
  while (changes_.size() > pending_.size()) {
    spareChanges_.push_back(std::move(changes_.back()));
    changes_.pop_back();
  }
  while (changes_.size() < pending_.size()) {
    if (spareChanges_.empty()) {
      changes_.emplace_back();
    } else {
      changes_.push_back(std::move(spareChanges_.back()));
      spareChanges_.pop_back();
    }
  }
  std::size_t i = 0;
  for (const auto& [key, value] : pending_) {
    changes_[i].key.assign(key);
    changes_[i].value = value;
    ++i;
  }
}

void SettingsStore::Set(std::string_view key, StoredValue value) {
  // Copied here first, since the next line moves the value away.
  PendingSlot(key) = value;
  CachedSlot(key) = std::move(value);
}

void SettingsStore::DeleteKey(std::string_view key) {
  // The cache is the saved state plus the pending writes: a key it lacks is already gone.
  const auto found = cache_.find(key);
  if (found == cache_.end()) return;
  cache_.erase(found);
  // The slot stays as a deletion instead of being dropped, because an earlier save may have stored
  // the key.
  PendingSlot(key).reset();
}

void SettingsStore::DeleteAll() {
  cache_.clear();
  // Earlier writes are void once all is cleared. Later ones gather beside clearAll_, and Save
  // passes both to Commit.
  pending_.clear();
  clearAll_ = true;
}

bool SettingsStore::Save() {
  // With nothing to write, the result repeats the last outcome: false while a failure is still
  // recorded.
  if (!HasPendingWrites()) return !failure_;
  GatherChanges();
  try {
    Commit(clearAll_, changes_);
  } catch (const StoreError& error) {
    // The pending writes stay, so the next Save() writes them all.
    const auto* write = dynamic_cast<const SaveWriteError*>(&error);
    // diskFull is set just for a SaveWriteError that says so; other store errors leave it false.
    SetSaveFailure(SaveFailure{error.what(), write != nullptr && write->diskFull()});
    return false;
  }
  while (!pending_.empty()) spareNodes_.push_back(pending_.extract(pending_.begin()));
  // Reset after Commit has returned, so that a clear that failed is asked for again.
  clearAll_ = false;
  SetSaveFailure(std::nullopt);
  return true;
}

// Hands back the previous reporter, so a caller can restore it. The new one hears of the next
// change, not of a failure already recorded.
SettingsStore::SaveReporter SettingsStore::SetSaveReporter(SaveReporter reporter) {
  std::swap(reporter, reporter_);
  return reporter;
}

void SettingsStore::SetSaveFailure(std::optional<SaveFailure> failure) {
  // Compares whether there is a failure and its diskFull flag, not its message. Two full-disk
  // failures and then a success make two reports: the first failure and the recovery.
  const bool changed = failure.has_value() != failure_.has_value() ||
                       (failure && failure->diskFull != failure_->diskFull);
  failure_ = std::move(failure);
  // Only changes are told: a game that saves every frame on a full disk logs once.
  if (changed && reporter_) reporter_(failure_);
}

std::vector<std::pair<std::string, StoredValue>> SettingsStore::All() const {
  return {cache_.begin(), cache_.end()};
}

// The given values count as already saved, so unsaved writes and a pending clear are dropped.
void SettingsStore::LoadCache(std::map<std::string, StoredValue, std::less<>> values) {
  cache_ = std::move(values);
  pending_.clear();
  clearAll_ = false;
}

std::string StoredValueText(const StoredValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  // The longest 32-bit integer, "-2147483648", takes 11 characters.
  char buffer[32];
  // Shortest text that reads back as the same number.
  const auto [end, error] =
      std::holds_alternative<float>(value)
          ? FloatToChars(buffer, buffer + sizeof buffer, std::get<float>(value))
          : std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int32_t>(value));
  if (error != std::errc{}) return {};
  // The conversion writes no terminating zero, so `end` marks the length.
  return std::string(buffer, end);
}

}  // namespace eng
