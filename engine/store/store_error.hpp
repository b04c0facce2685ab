#pragma once
// Failures of the save store.

#include <stdexcept>

namespace eng {

// The store could not be opened, created or written; what() names the file.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file exists but cannot serve as a save: not a database, damaged, or of another shape.
// It is left as it is for whoever opened it to move aside.
class SaveFileUnreadable : public StoreError {
 public:
  using StoreError::StoreError;
};

// Another running copy of the game holds the save. Nothing was opened or changed. The message is
// the save's path; the program says in its own words who holds it.
class SaveInUse : public StoreError {
 public:
  using StoreError::StoreError;
};

// A commit that did not reach the file; diskFull() when there was no room for it.
class SaveWriteError : public StoreError {
 public:
  SaveWriteError(const std::string& message, bool diskFull)
      : StoreError(message), diskFull_(diskFull) {}
  bool diskFull() const { return diskFull_; }

 private:
  bool diskFull_;
};

}  // namespace eng
