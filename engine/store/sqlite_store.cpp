#include "engine/store/sqlite_store.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <system_error>
#include <utility>

#include "engine/store/store_error.hpp"

namespace eng {
namespace {

// The stored kind of a value; the numbers are part of the file format.
enum class StoredKind : std::int64_t { Integer = 0, Float = 1, Text = 2 };

// user_version of the files this code writes. Files of any other version are not ours to use.
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateSchema = R"sql(
  BEGIN IMMEDIATE;
  CREATE TABLE settings(
    key TEXT PRIMARY KEY NOT NULL,
    kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 2),
    ivalue INTEGER,
    fvalue REAL,
    tvalue TEXT
  ) WITHOUT ROWID;
  PRAGMA user_version = 1;  -- kSchemaVersion
  COMMIT;
)sql";

std::string FileText(const std::filesystem::path& path) {
  return path.string();
}

bool MeansUnreadable(const SqliteError& error) {
  return error.primaryCode() == SQLITE_NOTADB || error.primaryCode() == SQLITE_CORRUPT;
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
  try {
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
  } catch (const SqliteError& error) {
    if (MeansUnreadable(error)) ThrowUnreadable(path, error.what());
    throw StoreError(fmt::format("cannot read save file \"{}\": {}", FileText(path), error.what()));
  }
  return values;
}

}  // namespace

struct SqliteStore::OpenedFile {
  SqliteDatabase database;
  std::map<std::string, StoredValue, std::less<>> values;
};

namespace {

SqliteStore::OpenedFile OpenFile(const std::filesystem::path& path) {
  if (path.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
      throw StoreError(fmt::format("cannot create the folder of save file \"{}\": {}",
                                   FileText(path), error.message()));
    }
  }
  // A relative name starting with "file:" must stay a file name, never become a URI.
  const std::string name = FileText(path).starts_with("file:")
                               ? FileText(std::filesystem::absolute(path))
                               : FileText(path);
  try {
    SqliteDatabase database(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Until the file has passed the checks, closing must not fold a write-ahead log into it.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(database.get(), 2000);
    if (sqlite3_db_readonly(database.get(), "main") == 1) {
      throw StoreError(fmt::format("save file \"{}\" is read-only", FileText(path)));
    }
    CheckExistingFile(database, path);
    const bool fresh = ReadInteger(database, "PRAGMA user_version") == 0;
    auto values =
        fresh ? std::map<std::string, StoredValue, std::less<>>{} : ReadAll(database, path);
    // Only now, with the whole file read and found good, is anything written to it.
    // WAL with synchronous=NORMAL: durable across a crash of the game, consistent (the last
    // commits may go) after a power loss.
    ReadText(database, "PRAGMA journal_mode=WAL");
    database.Execute("PRAGMA synchronous=NORMAL");
    if (fresh) database.Execute(kCreateSchema);
    return {std::move(database), std::move(values)};
  } catch (const SqliteError& error) {
    if (MeansUnreadable(error)) ThrowUnreadable(path, error.what());
    throw StoreError(fmt::format("cannot open save file \"{}\": {}", FileText(path), error.what()));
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

SqliteStore::SqliteStore(std::filesystem::path path) : SqliteStore(path, OpenFile(path)) {}

SqliteStore::SqliteStore(std::filesystem::path path, OpenedFile opened)
    : path_(std::move(path)),
      database_(std::move(opened.database)),
      begin_(PrepareFor(database_, path_, "BEGIN IMMEDIATE")),
      commit_(PrepareFor(database_, path_, "COMMIT")),
      rollback_(PrepareFor(database_, path_, "ROLLBACK")),
      upsert_(PrepareFor(database_, path_,
                         "INSERT INTO settings(key, kind, ivalue, fvalue, tvalue) "
                         "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(key) DO UPDATE SET "
                         "kind = excluded.kind, ivalue = excluded.ivalue, "
                         "fvalue = excluded.fvalue, tvalue = excluded.tvalue")),
      remove_(PrepareFor(database_, path_, "DELETE FROM settings WHERE key = ?1")),
      removeAll_(PrepareFor(database_, path_, "DELETE FROM settings")) {
  LoadCache(std::move(opened.values));
  // The file is ours: from now on closing may checkpoint the log into it as usual.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteStore::Commit(bool clearAll, const std::vector<Change>& changes) {
  try {
    begin_.Run();
    if (clearAll) removeAll_.Run();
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
    throw StoreError(fmt::format("cannot save to \"{}\": {}", FileText(path_), error.what()));
  }
}

void SqliteStore::WriteChange(const Change& change) {
  // No value bound by an earlier, failed change may linger.
  remove_.Reset();
  upsert_.Reset();
  if (!change.value) {
    remove_.BindText(1, change.key);
    remove_.Run();
    return;
  }
  upsert_.BindText(1, change.key);
  const StoredValue& value = *change.value;
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    upsert_.BindInt(2, static_cast<std::int64_t>(StoredKind::Integer));
    upsert_.BindInt(3, *integer);
  } else if (const auto* number = std::get_if<float>(&value)) {
    upsert_.BindInt(2, static_cast<std::int64_t>(StoredKind::Float));
    upsert_.BindDouble(4, static_cast<double>(*number));
  } else {
    upsert_.BindInt(2, static_cast<std::int64_t>(StoredKind::Text));
    upsert_.BindText(5, std::get<std::string>(value));
  }
  upsert_.Run();
}

}  // namespace eng
