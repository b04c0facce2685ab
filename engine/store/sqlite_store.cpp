#include "engine/store/sqlite_store.hpp"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/store/private_files.hpp"
#include "engine/store/store_error.hpp"

namespace eng {
namespace {

// The stored kind of a value; the numbers are part of the file format.
enum class StoredKind : std::int64_t { Integer = 0, Float = 1, Text = 2 };

// user_version of the files this code writes. Files of any other version are not ours to use.
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateTable = R"sql(
  CREATE TABLE settings(
    key TEXT PRIMARY KEY NOT NULL,
    kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 2),
    ivalue INTEGER,
    fvalue REAL,
    tvalue TEXT
  ) WITHOUT ROWID;
  PRAGMA user_version = 1;  -- kSchemaVersion
)sql";

std::string FileText(const std::filesystem::path& path) {
  return path.string();
}

bool MeansUnreadable(const SqliteError& error) {
  return error.primaryCode() == SQLITE_NOTADB || error.primaryCode() == SQLITE_CORRUPT;
}

// No room on the disk: for the file or its log, or for the -shm index SQLite maps beside it.
bool MeansNoRoom(const SqliteError& error) {
  return error.primaryCode() == SQLITE_FULL || error.code() == SQLITE_IOERR_SHMSIZE;
}

std::string NoRoomText(const std::filesystem::path& path) {
  return fmt::format("no room on the disk to save to \"{}\"", path.string());
}

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& path, std::string_view why) {
  throw SaveFileUnreadable(fmt::format("save file \"{}\" is unreadable: {}", FileText(path), why));
}

std::int64_t ReadInteger(SqliteDatabase& database, const char* sql) {
  SqliteStatement statement = database.Prepare(sql);
  if (!statement.Step()) return 0;
  return statement.ColumnInt(0);
}

std::string ReadText(SqliteDatabase& database, const char* sql) {
  SqliteStatement statement = database.Prepare(sql);
  if (!statement.Step()) return {};
  return std::string(statement.ColumnText(0));
}

// The checks that run before anything is written, so that a file which is not a usable save
// is left exactly as it was found.
void CheckExistingFile(SqliteDatabase& database, const std::filesystem::path& path) {
  if (const std::string verdict = ReadText(database, "PRAGMA quick_check"); verdict != "ok") {
    ThrowUnreadable(path, fmt::format("integrity check says \"{}\"", verdict));
  }
  const std::int64_t version = ReadInteger(database, "PRAGMA user_version");
  if (version == 0) {
    // A new, empty database; anything else at version 0 belongs to someone else.
    if (ReadInteger(database, "SELECT count(*) FROM sqlite_schema") != 0) {
      ThrowUnreadable(path, "a database of another program");
    }
    return;
  }
  if (version != kSchemaVersion) {
    ThrowUnreadable(path, fmt::format("unknown save version {}", version));
  }
  constexpr std::array<std::pair<std::string_view, std::int64_t>, 5> kColumns{
      {{"key", 1}, {"kind", 0}, {"ivalue", 0}, {"fvalue", 0}, {"tvalue", 0}}};
  SqliteStatement columns =
      database.Prepare("SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid");
  for (const auto& [name, primaryKey] : kColumns) {
    if (!columns.Step() || columns.ColumnText(0) != name || columns.ColumnInt(1) != primaryKey) {
      ThrowUnreadable(path, "the settings table has another shape");
    }
  }
  if (columns.Step()) ThrowUnreadable(path, "the settings table has another shape");
}

std::map<std::string, StoredValue, std::less<>> ReadAll(SqliteDatabase& database,
                                                        const std::filesystem::path& path) {
  std::map<std::string, StoredValue, std::less<>> values;
  {
    SqliteStatement rows =
        database.Prepare("SELECT key, kind, ivalue, fvalue, tvalue FROM settings");
    while (rows.Step()) {
      std::string key(rows.ColumnText(0));
      switch (static_cast<StoredKind>(rows.ColumnInt(1))) {
        case StoredKind::Integer: {
          const std::int64_t value = rows.ColumnInt(2);
          if (rows.ColumnType(2) != SQLITE_INTEGER || !std::in_range<std::int32_t>(value)) {
            ThrowUnreadable(path, fmt::format("integer key \"{}\" holds no integer", key));
          }
          values.emplace(std::move(key), static_cast<std::int32_t>(value));
          break;
        }
        case StoredKind::Float:
          if (rows.ColumnType(3) == SQLITE_NULL) {
            // SQLite keeps a NaN as NULL.
            values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
            break;
          }
          if (rows.ColumnType(3) != SQLITE_FLOAT && rows.ColumnType(3) != SQLITE_INTEGER) {
            ThrowUnreadable(path, fmt::format("float key \"{}\" holds no number", key));
          }
          // Written as the float widened to a double, so this gives the float back exactly.
          values.emplace(std::move(key), static_cast<float>(rows.ColumnDouble(3)));
          break;
        case StoredKind::Text:
          if (rows.ColumnType(4) != SQLITE_TEXT) {
            ThrowUnreadable(path, fmt::format("text key \"{}\" holds no text", key));
          }
          values.emplace(std::move(key), std::string(rows.ColumnText(4)));
          break;
        default:
          ThrowUnreadable(path, fmt::format("key \"{}\" has an unknown kind", key));
      }
    }
  }
  return values;
}

struct FileContents {
  bool fresh = false;  // a new, empty file
  std::map<std::string, StoredValue, std::less<>> values;
};

// The checks and every value in one read transaction: one moment of the file, even while
// another program makes its table.
FileContents ReadWholeFile(SqliteDatabase& database, const std::filesystem::path& path) {
  database.Execute("BEGIN");
  try {
    CheckExistingFile(database, path);
    FileContents contents;
    contents.fresh = ReadInteger(database, "PRAGMA user_version") == 0;
    if (!contents.fresh) contents.values = ReadAll(database, path);
    database.Execute("COMMIT");
    return contents;
  } catch (...) {
    try {
      if (database.InTransaction()) database.Execute("ROLLBACK");
    } catch (const SqliteError&) {
      // The read failed already; that is the error to report.
    }
    throw;
  }
}

}  // namespace

struct SqliteStore::OpenedFile {
  SqliteDatabase database;
  std::map<std::string, StoredValue, std::less<>> values;
  bool hasTable = true;  // false: a new file whose table found no room yet
  bool walReady = true;  // false: the log could not be set up for want of room
  std::optional<SaveFailure> failure;
};

namespace {

// Switching a file to WAL needs it to itself for a moment, and SQLite does not wait for that
// through the busy handler: two programs opening a new file together would see "database is
// locked". So this waits, as the busy timeout would.
void EnableWal(SqliteDatabase& database) {
  constexpr auto kPause = std::chrono::milliseconds(5);
  constexpr int kAttempts = 400;  // two seconds, as the busy timeout
  for (int attempt = 1;; ++attempt) {
    try {
      ReadText(database, "PRAGMA journal_mode=WAL");
      return;
    } catch (const SqliteError& error) {
      if (error.primaryCode() != SQLITE_BUSY || attempt == kAttempts) throw;
    }
    std::this_thread::sleep_for(kPause);
  }
}

enum class SchemaOutcome { Created, MadeElsewhere, NoRoom };

// The table and the version in one transaction. The version is read again inside it: a second
// process that opened the new file at the same moment finds the table made and leaves it.
SchemaOutcome CreateSchema(SqliteDatabase& database) {
  try {
    database.Execute("BEGIN IMMEDIATE");
    if (ReadInteger(database, "PRAGMA user_version") != 0) {
      database.Execute("ROLLBACK");
      return SchemaOutcome::MadeElsewhere;
    }
    database.Execute(kCreateTable);
    database.Execute("COMMIT");
    return SchemaOutcome::Created;
  } catch (const SqliteError& error) {
    if (database.InTransaction()) {
      try {
        database.Execute("ROLLBACK");
      } catch (const SqliteError&) {
        // SQLite may have ended the transaction itself.
      }
    }
    if (MeansNoRoom(error)) return SchemaOutcome::NoRoom;
    throw;
  }
}

enum class Locking { Normal, Exclusive };

SqliteStore::OpenedFile OpenConnection(const std::filesystem::path& path, const std::string& name,
                                       Locking locking) {
  SqliteDatabase database(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Until the file has passed the checks, closing must not fold a write-ahead log into it.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(database.get(), 2000);
  // Set before the first read, exclusive locking keeps the log's index in memory instead of a
  // -shm file beside the save.
  if (locking == Locking::Exclusive) ReadText(database, "PRAGMA locking_mode=EXCLUSIVE");
  if (sqlite3_db_readonly(database.get(), "main") == 1) {
    throw StoreError(fmt::format("save file \"{}\" is read-only", FileText(path)));
  }
  auto [fresh, values] = ReadWholeFile(database, path);
  // Only now, with the whole file read and found good, is anything written to it.
  // WAL with synchronous=NORMAL: durable across a crash of the game, consistent (the last
  // commits may go) after a power loss.
  database.Execute("PRAGMA synchronous=NORMAL");
  SqliteStore::OpenedFile opened{std::move(database), std::move(values), !fresh, false,
                                 std::nullopt};
  try {
    // A new file gets its first page here, which a full disk has no room for.
    EnableWal(opened.database);
    opened.walReady = true;
  } catch (const SqliteError& error) {
    if (!MeansNoRoom(error)) throw;
  }
  const SchemaOutcome outcome =
      !opened.walReady ? SchemaOutcome::NoRoom
                       : (fresh ? CreateSchema(opened.database) : SchemaOutcome::Created);
  switch (outcome) {
    case SchemaOutcome::Created:
      opened.hasTable = true;
      break;
    case SchemaOutcome::MadeElsewhere:
      opened.values = ReadWholeFile(opened.database, path).values;
      opened.hasTable = true;
      break;
    case SchemaOutcome::NoRoom:
      // The game plays from what was read; the first save that finds room finishes this.
      opened.failure = SaveFailure{NoRoomText(path), true};
      break;
  }
  return opened;
}

SqliteStore::OpenedFile OpenFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw StoreError(fmt::format("\"{}\" is a folder, not a save file", FileText(path)));
  }
  if (path.has_parent_path()) CreatePrivateFolders(path.parent_path(), path);
  CreatePrivateFile(path);
  // A relative name starting with "file:" must stay a file name, never become a URI.
  const std::string name = FileText(path).starts_with("file:")
                               ? FileText(std::filesystem::absolute(path))
                               : FileText(path);
  try {
    try {
      return OpenConnection(path, name, Locking::Normal);
    } catch (const SqliteError& failure) {
      if (!MeansNoRoom(failure)) throw;
    }
    // A full disk left no room for the -shm index that reading the log needs. The save is
    // still read, with the index in memory (one running copy per save allows the exclusive
    // lock), and the game plays from it until a save finds room.
    SqliteStore::OpenedFile opened = OpenConnection(path, name, Locking::Exclusive);
    if (!opened.failure) opened.failure = SaveFailure{NoRoomText(path), true};
    return opened;
  } catch (const SqliteError& failure) {
    if (MeansUnreadable(failure)) ThrowUnreadable(path, failure.what());
    throw StoreError(
        fmt::format("cannot open save file \"{}\": {}", FileText(path), failure.what()));
  }
}

SqliteStatement PrepareFor(SqliteDatabase& database, const std::filesystem::path& path,
                           std::string_view sql) {
  try {
    return database.Prepare(sql);
  } catch (const SqliteError& error) {
    throw StoreError(fmt::format("cannot use save file \"{}\": {}", FileText(path), error.what()));
  }
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path, std::shared_ptr<const SaveLock> lock)
    : SqliteStore(path, std::move(lock), OpenFile(path)) {}

SqliteStore::SqliteStore(std::filesystem::path path, std::shared_ptr<const SaveLock> lock,
                         OpenedFile opened)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      database_(std::move(opened.database)),
      walReady_(opened.walReady),
      begin_(PrepareFor(database_, path_, "BEGIN IMMEDIATE")),
      commit_(PrepareFor(database_, path_, "COMMIT")),
      rollback_(PrepareFor(database_, path_, "ROLLBACK")) {
  if (opened.hasTable) PrepareWriters();
  LoadCache(std::move(opened.values));
  if (opened.failure) SetSaveFailure(std::move(opened.failure));
  // The file is ours: from now on closing may checkpoint the log into it as usual.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteStore::PrepareWriters() {
  upsert_.emplace(PrepareFor(database_, path_,
                             "INSERT INTO settings(key, kind, ivalue, fvalue, tvalue) "
                             "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(key) DO UPDATE SET "
                             "kind = excluded.kind, ivalue = excluded.ivalue, "
                             "fvalue = excluded.fvalue, tvalue = excluded.tvalue"));
  remove_.emplace(PrepareFor(database_, path_, "DELETE FROM settings WHERE key = ?1"));
  removeAll_.emplace(PrepareFor(database_, path_, "DELETE FROM settings"));
}

void SqliteStore::Commit(bool clearAll, const std::vector<Change>& changes) {
  const bool makesTable = !upsert_;
  try {
    if (!walReady_) {
      // Outside the transaction, as SQLite wants it; a file opened on a full disk.
      EnableWal(database_);
      walReady_ = true;
    }
    begin_.Run();
    if (makesTable) {
      // A new file that had no room for its table when it was opened.
      if (ReadInteger(database_, "PRAGMA user_version") == 0) database_.Execute(kCreateTable);
      PrepareWriters();
    }
    if (clearAll) removeAll_->Run();
    for (const Change& change : changes) WriteChange(change);
    commit_.Run();
  } catch (const SqliteError& error) {
    if (database_.InTransaction()) {
      try {
        rollback_.Run();
      } catch (const SqliteError&) {
        // SQLite may have ended the transaction itself; the write failed either way.
      }
    }
    // The table went with the rollback: the next commit makes it again.
    if (makesTable) {
      upsert_.reset();
      remove_.reset();
      removeAll_.reset();
    }
    throw SaveWriteError(fmt::format("cannot save to \"{}\": {}", FileText(path_), error.what()),
                         MeansNoRoom(error));
  }
  // The file has the commit; where a copy of it is kept too, that copy must be had as well.
  if (follower_) {
    if (auto failure = follower_->FollowCommit()) {
      throw SaveWriteError(failure->reason, failure->diskFull);
    }
  }
}

void SqliteStore::SetFollowerFailure(std::optional<SaveFailure> failure) {
  // Pending writes that failed to reach the copy must be saved before saving works again.
  if (!failure && HasPendingWrites()) return;
  SetSaveFailure(std::move(failure));
}

void SqliteStore::WriteChange(const Change& change) {
  // No value bound by an earlier, failed change may linger.
  remove_->Reset();
  upsert_->Reset();
  if (!change.value) {
    remove_->BindText(1, change.key);
    remove_->Run();
    return;
  }
  upsert_->BindText(1, change.key);
  const StoredValue& value = *change.value;
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    upsert_->BindInt(2, static_cast<std::int64_t>(StoredKind::Integer));
    upsert_->BindInt(3, *integer);
  } else if (const auto* number = std::get_if<float>(&value)) {
    upsert_->BindInt(2, static_cast<std::int64_t>(StoredKind::Float));
    upsert_->BindDouble(4, static_cast<double>(*number));
  } else {
    upsert_->BindInt(2, static_cast<std::int64_t>(StoredKind::Text));
    upsert_->BindText(5, std::get<std::string>(value));
  }
  upsert_->Run();
}

}  // namespace eng
