#pragma once
// The persistent key-value store: integer, float and text values under case-sensitive keys.
// Reads come from a cache in memory; writes stay pending until Save() makes them durable.
// A save that fails (a full disk, a file that cannot be written) loses nothing: every write
// stays in the cache and pending, the game plays on, and each later Save() tries again.
// A warm store writes and saves without new memory: a text set again goes into the storage the
// key's value has, and the pending list keeps its entries for the next keys written.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using StoredValue = std::variant<std::int32_t, float, std::string>;

// Why the last Save() did not reach the file.
struct SaveFailure {
  std::string reason;  // names the file and the cause
  bool diskFull = false;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  bool HasKey(std::string_view key) const;
  // A key that is absent, or holds another kind of value, reads as the default.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // The same without a copy: the view holds until the next write to the store.
  std::string_view GetStringView(std::string_view key, std::string_view defaultValue = {}) const;
  std::optional<StoredValue> Get(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Set(std::string_view key, StoredValue value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Makes every write so far durable; true when it did (or nothing was pending and the store
  // is healthy). On failure the writes stay pending and saveFailure() says why; never throws.
  bool Save();
  bool HasPendingWrites() const { return !pending_.empty() || clearAll_; }
  // Set from a failed save until one succeeds; the store may also open in this state when the
  // file could be read but not written.
  const std::optional<SaveFailure>& saveFailure() const { return failure_; }

  // Called when saving starts failing (with the failure) and when it works again (nullopt).
  // Returns the reporter it replaces, so that a world can put it back when it goes.
  using SaveReporter = std::function<void(const std::optional<SaveFailure>&)>;
  SaveReporter SetSaveReporter(SaveReporter reporter);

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
  // The slots a write fills, made when the key has none; the caller sets them (a pending slot
  // may still hold a saved write's value).
  std::optional<StoredValue>& PendingSlot(std::string_view key);
  StoredValue& CachedSlot(std::string_view key);
  // Copies the pending writes into changes_, reusing the storage of the last save's.
  void GatherChanges();
  // Writes the pending changes durably, all or nothing. `clearAll` comes first when set.
  // Throws StoreError (SaveWriteError for a failed write) and leaves the file as it was.
  virtual void Commit(bool clearAll, const std::vector<Change>& changes) = 0;
  // Records how saving goes and tells the reporter when that changes.
  void SetSaveFailure(std::optional<SaveFailure> failure);

 private:
  std::map<std::string, StoredValue, std::less<>> cache_;
  using PendingMap = std::map<std::string, std::optional<StoredValue>, std::less<>>;
  PendingMap pending_;
  std::vector<PendingMap::node_type> spareNodes_;  // entries of saved writes, for the next ones
  std::vector<Change> changes_;                    // the last save's, kept for their storage
  std::vector<Change> spareChanges_;
  bool clearAll_ = false;
  std::optional<SaveFailure> failure_;
  SaveReporter reporter_;
};

// Keeps everything in memory; Save() only clears the pending list. For tests and ":memory:".
class MemoryStore final : public SettingsStore {
 protected:
  void Commit(bool, const std::vector<Change>&) override {}
};

// Text form of a stored value for dumps: ints and floats as numbers, texts as they are.
std::string StoredValueText(const StoredValue& value);

}  // namespace eng
