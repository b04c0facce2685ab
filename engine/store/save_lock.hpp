#pragma once
// One running copy per save: an advisory lock on "<save>.lock" beside the save, taken before the
// database is opened and held for as long as this object lives. The lock file is created
// readable by its owner only and stays in place when the lock goes: removing it could let a
// third copy lock a new file while a second still holds the old one.

#include <filesystem>

namespace eng {

class SaveLock {
 public:
  // Takes the lock at once or throws: SaveInUse while another process (or another SaveLock of
  // this one) holds it, StoreError when the lock file cannot be made. The folder must exist.
  explicit SaveLock(const std::filesystem::path& savePath);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  const std::filesystem::path& path() const { return path_; }
  static std::filesystem::path PathFor(const std::filesystem::path& savePath);

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
};

}  // namespace eng
