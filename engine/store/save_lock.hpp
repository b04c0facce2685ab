#pragma once
// One running copy per save, whatever name it is opened by: an exclusive flock on the save file
// itself, taken before the database is opened and held for as long as this object lives. The
// lock belongs to the file, not to a name, so a copy started through a symbolic or a hard link
// meets it too. It is held on a descriptor of its own: flock and SQLite's POSIX locks do not
// meet, and this descriptor is closed only after the database is (closing any descriptor of a
// file drops the process's POSIX locks on it).

#include <filesystem>

namespace eng {

class SaveLock {
 public:
  // Opens the save file at `file` (with no link in its last part: see ResolveSaveFile), making
  // it empty and 0600 when nothing is there, never through a link. Throws StoreError when it is
  // no regular file or belongs to another user, SaveInUse (naming `file`) while another process
  // (or another SaveLock of this one) holds it; nothing is changed then but a file it made.
  explicit SaveLock(const std::filesystem::path& file);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  const std::filesystem::path& file() const { return file_; }
  bool created() const { return created_; }  // the file did not exist before
  // Gives the file to its owner alone (group and others lose every right; the owner's own
  // stay, so a read-only save stays read-only). Throws StoreError.
  void MakePrivate() const;
  // The file at the path is still the one locked (nothing renamed or replaced it).
  bool StillAtPath() const;

 private:
  std::filesystem::path file_;
  int descriptor_ = -1;
  bool created_ = false;
};

}  // namespace eng
