#pragma once
// The settings store kept in a SQLite file in WAL mode. Everything is read into the cache when
// the file is opened; Save() writes the pending changes in one transaction.

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/store/commit_follower.hpp"
#include "engine/store/save_lock.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/store/sqlite_database.hpp"
#include "engine/store/sqlite_statement.hpp"

namespace eng {

class SqliteStore final : public SettingsStore {
 public:
  // Opens the file, creating it (0600) and its folder (0700) when missing, and keeps `lock`
  // for as long as the store lives. Throws SaveFileUnreadable when the file is there but is no
  // usable save (the file is left untouched), StoreError otherwise. A disk too full to write
  // on is no error: what the file holds is read, saveFailure() says so, and the saves retry.
  explicit SqliteStore(std::filesystem::path path, std::shared_ptr<const SaveLock> lock = {});

  const std::filesystem::path& path() const { return path_; }
  // Told of every commit from now on (none when empty).
  void SetCommitFollower(std::shared_ptr<CommitFollower> follower) {
    follower_ = std::move(follower);
  }
  // The follower lost its copy, or has it again, between commits: saving reports it as a failed
  // commit would (the player's banner follows). It works again only once nothing is pending.
  void SetFollowerFailure(std::optional<SaveFailure> failure);

  struct OpenedFile;  // the connection and the values read at opening

 protected:
  // All or nothing: on failure the transaction is rolled back and SaveWriteError thrown.
  void Commit(bool clearAll, const std::vector<Change>& changes) override;

 private:
  SqliteStore(std::filesystem::path path, std::shared_ptr<const SaveLock> lock, OpenedFile opened);
  void PrepareWriters();
  void WriteChange(const Change& change);

  std::filesystem::path path_;
  std::shared_ptr<const SaveLock> lock_;  // released after the database is closed
  SqliteDatabase database_;
  bool walReady_;  // false until a file opened on a full disk finds room for its log
  // Prepared once, reused by every commit; the writers once the table exists.
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  std::optional<SqliteStatement> upsert_;
  std::optional<SqliteStatement> remove_;
  std::optional<SqliteStatement> removeAll_;
  std::shared_ptr<CommitFollower> follower_;
};

}  // namespace eng
