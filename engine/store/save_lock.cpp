#include "engine/store/save_lock.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/store/private_files.hpp"
#include "engine/store/store_error.hpp"

namespace eng {
namespace {

// Read-only is enough for flock and fchmod, and leaves a read-only save for SQLite to report.
// Non-blocking, so that a pipe in its place is refused rather than waited on.
constexpr int kOpenExisting = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

[[noreturn]] void ThrowCannotOpen(const std::filesystem::path& file, int error) {
  if (error == ELOOP) {
    throw StoreError(
        fmt::format("save file \"{}\" became a link while it was opened", file.string()));
  }
  throw StoreError(
      fmt::format("cannot open save file \"{}\": {}", file.string(), std::strerror(error)));
}

}  // namespace

SaveLock::SaveLock(const std::filesystem::path& file) : file_(file) {
  descriptor_ = open(file_.c_str(), kOpenExisting);
  if (descriptor_ < 0 && errno == ENOENT) {
    // O_EXCL with O_NOFOLLOW: a link that appeared meanwhile is not followed.
    descriptor_ = open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor_ >= 0) {
      created_ = true;
      fchmod(descriptor_, 0600);  // whatever the umask took away or left
    } else if (errno == EEXIST) {
      descriptor_ = open(file_.c_str(), kOpenExisting);  // another copy made it first
    } else {
      throw StoreError(
          fmt::format("cannot create save file \"{}\": {}", file_.string(), std::strerror(errno)));
    }
  }
  if (descriptor_ < 0) ThrowCannotOpen(file_, errno);
  try {
    CheckOwnRegularFile(descriptor_, file_);
    // flock belongs to this open file, so a second lock in the same process is refused too.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK) throw SaveInUse(file_.string());
      throw StoreError(fmt::format("cannot lock \"{}\": {}", file_.string(), std::strerror(error)));
    }
  } catch (...) {
    close(descriptor_);
    throw;
  }
}

SaveLock::~SaveLock() {
  close(descriptor_);  // closing releases the lock
}

void SaveLock::MakePrivate() const {
  KeepOwnersOnly(descriptor_, file_);
}

bool SaveLock::StillAtPath() const {
  struct stat held {};
  struct stat named {};
  return fstat(descriptor_, &held) == 0 && lstat(file_.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace eng
