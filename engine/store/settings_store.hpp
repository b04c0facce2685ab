#pragma once
// The persistent key-value store: integer, float and text values under case-sensitive keys.
// Reads come from a cache in memory; writes stay pending until Save() makes them durable.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using StoredValue = std::variant<std::int32_t, float, std::string>;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  bool HasKey(std::string_view key) const;
  // A key that is absent, or holds another kind of value, reads as the default.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  std::optional<StoredValue> Get(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Set(std::string_view key, StoredValue value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Makes every write so far durable. Does nothing when nothing is pending.
  void Save();
  bool HasPendingWrites() const { return !pending_.empty() || clearAll_; }

  // Every key and value, sorted by key.
  std::vector<std::pair<std::string, StoredValue>> All() const;

 protected:
  // One pending change: a value to write, or nullopt for a delete.
  struct Change {
    std::string key;
    std::optional<StoredValue> value;
  };
  // Fills the cache at start.
  void LoadCache(std::map<std::string, StoredValue, std::less<>> values);
  // Writes the pending changes durably, all or nothing. `clearAll` comes first when set.
  virtual void Commit(bool clearAll, const std::vector<Change>& changes) = 0;

 private:
  std::map<std::string, StoredValue, std::less<>> cache_;
  std::map<std::string, std::optional<StoredValue>, std::less<>> pending_;
  bool clearAll_ = false;
};

// Keeps everything in memory; Save() only clears the pending list. For tests and ":memory:".
class MemoryStore final : public SettingsStore {
 protected:
  void Commit(bool, const std::vector<Change>&) override {}
};

// Text form of a stored value for dumps: ints and floats as numbers, texts as they are.
std::string StoredValueText(const StoredValue& value);

}  // namespace eng
