#include "engine/store/save_lock.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/store/store_error.hpp"

namespace eng {

std::filesystem::path SaveLock::PathFor(const std::filesystem::path& savePath) {
  std::filesystem::path lock = savePath;
  lock += ".lock";
  return lock;
}

SaveLock::SaveLock(const std::filesystem::path& savePath) : path_(PathFor(savePath)) {
  const int created = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  descriptor_ = created >= 0 ? created : open(path_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor_ < 0) {
    throw StoreError(fmt::format("cannot make the lock file \"{}\" beside the save: {}",
                                 path_.string(), std::strerror(errno)));
  }
  // Whatever the umask took away or left, the owner alone may use it.
  if (created >= 0) fchmod(descriptor_, 0600);
  // flock belongs to this open file, so a second lock in the same process is refused too.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor_);
    descriptor_ = -1;
    if (error == EWOULDBLOCK) {
      throw SaveInUse(savePath.string());
    }
    throw StoreError(fmt::format("cannot lock \"{}\": {}", path_.string(), std::strerror(error)));
  }
}

SaveLock::~SaveLock() {
  if (descriptor_ >= 0) close(descriptor_);  // closing releases the lock
}

}  // namespace eng
