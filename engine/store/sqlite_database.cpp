/*
 * Opens the connection and runs SQL on it, turning a failed call of either kind into a SqliteError
 * with SQLite's extended result code and message.
 */
#include "engine/store/sqlite_database.hpp"

#include <fmt/format.h>

namespace eng {

SqliteDatabase::SqliteDatabase(const std::string& path, int flags) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
  // Even a failed open hands back a connection that must be closed.
  database_.reset(raw);
  if (code != SQLITE_OK) {
    throw SqliteError(code, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
  }
  sqlite3_extended_result_codes(raw, 1);
}

void SqliteDatabase::Execute(const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(get(), sql, nullptr, nullptr, &message);
  if (code != SQLITE_OK) {
    const std::string text = message != nullptr ? message : sqlite3_errstr(code);
    // The text is copied first, because the message from sqlite3_exec must be freed before the
    // throw.
    sqlite3_free(message);
    throw SqliteError(code, fmt::format("{} (in \"{}\")", text, sql));
  }
}

}  // namespace eng
