#pragma once
// The settings store kept in a SQLite file in WAL mode. Everything is read into the cache when
// the file is opened; Save() writes the pending changes in one transaction.

#include <filesystem>
#include <vector>

#include "engine/store/settings_store.hpp"
#include "engine/store/sqlite_database.hpp"
#include "engine/store/sqlite_statement.hpp"

namespace eng {

class SqliteStore final : public SettingsStore {
 public:
  // Opens the file, creating it and its folder when missing. Throws SaveFileUnreadable when the
  // file is there but is no usable save (the file is left untouched), StoreError otherwise.
  explicit SqliteStore(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }

  struct OpenedFile;  // the connection and the values read at opening

 protected:
  // All or nothing: on failure the transaction is rolled back and StoreError thrown.
  void Commit(bool clearAll, const std::vector<Change>& changes) override;

 private:
  SqliteStore(std::filesystem::path path, OpenedFile opened);
  void WriteChange(const Change& change);

  std::filesystem::path path_;
  SqliteDatabase database_;
  // Prepared once, reused by every commit.
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement remove_;
  SqliteStatement removeAll_;
};

}  // namespace eng
