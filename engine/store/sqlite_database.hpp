#pragma once
// An open SQLite connection, closed when it goes.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/store/sqlite_statement.hpp"

namespace eng {

class SqliteDatabase {
 public:
  // Opens or creates the file (sqlite3_open_v2 flags); throws SqliteError.
  SqliteDatabase(const std::string& path, int flags);

  sqlite3* get() const { return database_.get(); }
  // Runs fixed SQL that takes no values (pragmas, schema).
  void Execute(const char* sql);
  SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(get(), sql); }
  bool InTransaction() const { return sqlite3_get_autocommit(get()) == 0; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
  };
  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace eng
