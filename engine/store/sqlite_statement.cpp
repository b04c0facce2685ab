/*
 * Wraps one prepared statement: values are bound by index from 1, Step or Run executes it, and
 * columns of the current row are read by index from 0. A failed bind or step throws SqliteError
 * with the connection's latest message, so no other call on that connection may come in between.
 * Run resets the statement itself; after Step that is left to the caller.
 */
#include "engine/store/sqlite_statement.hpp"

#include <fmt/format.h>

namespace eng {

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : database_(database) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement_.reset(raw);
  if (code != SQLITE_OK) {
    throw SqliteError(code, fmt::format("{} (in \"{}\")", sqlite3_errmsg(database), sql));
  }
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
  if (const int code = sqlite3_bind_int64(statement_.get(), index, value); code != SQLITE_OK) {
    Fail(code);
  }
}

void SqliteStatement::BindDouble(int index, double value) {
  if (const int code = sqlite3_bind_double(statement_.get(), index, value); code != SQLITE_OK) {
    Fail(code);
  }
}

void SqliteStatement::BindText(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may go before the
  // step.
  const int code = sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) Fail(code);
}

void SqliteStatement::BindNull(int index) {
  if (const int code = sqlite3_bind_null(statement_.get(), index); code != SQLITE_OK) Fail(code);
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_.get());
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Fail(code);
}

void SqliteStatement::Run() {
  // Starting from SQLITE_ROW steps at least once; rows that come back are discarded.
  int code = SQLITE_ROW;
  while (code == SQLITE_ROW) code = sqlite3_step(statement_.get());
  if (code != SQLITE_DONE) {
    // Built before Reset, whose calls may replace the connection's message.
    const SqliteError error(code, sqlite3_errmsg(database_));
    Reset();
    throw error;
  }
  Reset();
}

void SqliteStatement::Reset() {
  // The result is ignored: sqlite3_reset repeats the error of the last step.
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

int SqliteStatement::ColumnType(int index) const {
  return sqlite3_column_type(statement_.get(), index);
}

std::int64_t SqliteStatement::ColumnInt(int index) const {
  return sqlite3_column_int64(statement_.get(), index);
}

double SqliteStatement::ColumnDouble(int index) const {
  return sqlite3_column_double(statement_.get(), index);
}

std::string_view SqliteStatement::ColumnText(int index) const {
  const auto* text = sqlite3_column_text(statement_.get(), index);
  // Asked after the text, since that call may convert the value and change its byte count. The
  // returned view lasts only until the next step, reset or conversion.
  const int size = sqlite3_column_bytes(statement_.get(), index);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

void SqliteStatement::Fail(int code) const {
  throw SqliteError(code, sqlite3_errmsg(database_));
}

}  // namespace eng
