#pragma once
// A prepared SQLite statement, finalized when it goes. Values are always bound, never pasted
// into the SQL.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

// A failed SQLite call; code() is the extended result code.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message);
  int code() const { return code_; }
  int primaryCode() const { return code_ & 0xff; }

 private:
  int code_;
};

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* database, std::string_view sql);  // throws SqliteError

  void BindInt(int index, std::int64_t value);
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view value);
  void BindNull(int index);

  // Steps once: true when a row is ready, false when the statement is done.
  bool Step();
  // Steps to the end and resets, also when a step fails.
  void Run();
  // Ready to run again, with no values bound.
  void Reset();

  int ColumnType(int index) const;
  std::int64_t ColumnInt(int index) const;
  double ColumnDouble(int index) const;
  std::string_view ColumnText(int index) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  [[noreturn]] void Fail(int code) const;

  sqlite3* database_;  // not owned: the database outlives its statements
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace eng
