// Prints SQLite's verdict on a save file ("ok" when whole), as the kill -9 test reads it.
//
//   lk_save_check FILE

#include <sqlite3.h>

#include <cstdio>
#include <string_view>

namespace {

// 1 when whole, 0 when not, -1 when the check could not run for want of room on the disk.
int Check(const char* path, bool exclusive) {
  sqlite3* database = nullptr;
  // Read-write, as the game opens it: a log left by the killed game is read, as the game will.
  if (sqlite3_open_v2(path, &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::printf("cannot open: %s\n", sqlite3_errmsg(database));
    sqlite3_close(database);
    return 0;
  }
  // On a full disk the game reads its save with the log's index in memory; so does this.
  if (exclusive) sqlite3_exec(database, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
  sqlite3_stmt* check = nullptr;
  int code = sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr);
  bool whole = code == SQLITE_OK;
  while (whole && (code = sqlite3_step(check)) == SQLITE_ROW) {
    const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    std::printf("%s\n", line != nullptr ? line : "");
    whole = line != nullptr && std::string_view(line) == "ok";
  }
  const int error = sqlite3_extended_errcode(database);
  if (code != SQLITE_DONE && code != SQLITE_ROW) {
    if (!exclusive && (error == SQLITE_IOERR_SHMSIZE || (error & 0xff) == SQLITE_FULL)) {
      sqlite3_finalize(check);
      sqlite3_close(database);
      return -1;
    }
    std::printf("integrity check failed: %s\n", sqlite3_errmsg(database));
    whole = false;
  }
  sqlite3_finalize(check);
  sqlite3_close(database);
  return whole ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  int verdict = Check(argv[1], false);
  if (verdict < 0) verdict = Check(argv[1], true);
  return verdict == 1 ? 0 : 1;
}
