#pragma once
// A disk that runs out of room, for SQLite: a VFS over the default one, registered as the default
// while it lives. While a room is set, a write that would grow a file past it fails with
// SQLITE_FULL, and growing the -shm index fails with SQLITE_IOERR_SHMSIZE, as they do on a full
// disk; writes inside a file's present size always pass. No root, no mount.

#include <sqlite3.h>

#include <cstdint>
#include <optional>

namespace lk_test {

class FullDiskVfs {
 public:
  FullDiskVfs();
  ~FullDiskVfs();
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  // Bytes that files may still grow by; nullopt for no limit.
  void SetRoom(std::optional<std::int64_t> bytes);
  std::optional<std::int64_t> room() const;
};

}  // namespace lk_test
