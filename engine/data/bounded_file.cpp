/*
 * Opens a path once, checks kind and size on that descriptor, then reads until the end or until
 * the limit is passed. Each failure returns through Refused as a phrase that can follow the path,
 * such as "is a pipe, not a regular file". The size from fstat only sizes the first buffer; the
 * bytes actually read decide.
 */
#include "engine/data/bounded_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/data/file_descriptor.hpp"

namespace eng {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// An empty file is no refusal: it yields an empty string, so test the optional, not its length.
BoundedFile Refused(std::string why) {
  return {std::nullopt, std::move(why)};
}

std::string TooLarge(std::size_t limit) {
  return fmt::format("more than the limit of {}", ByteSizeText(limit));
}

}  // namespace

std::string ByteSizeText(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024;
  constexpr std::size_t kMiB = kKiB * kKiB;
  // A unit is used only when it divides evenly: 2048 gives "2 KiB", 1536 stays "1536 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return fmt::format("{} MiB", bytes / kMiB);
  if (bytes >= kKiB && bytes % kKiB == 0) return fmt::format("{} KiB", bytes / kKiB);
  return fmt::format("{} bytes", bytes);
}

BoundedFile ReadBoundedFile(const std::filesystem::path& path, std::size_t limit) {
  // Non-blocking: opening a pipe must not wait for a writer before it can be refused.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) return Refused(fmt::format("cannot be read: {}", std::strerror(errno)));
  struct stat info {};
  // Asks the descriptor, not the path, so the file checked is the one read even if the path is
  // replaced meanwhile.
  if (fstat(file.get(), &info) != 0) {
    return Refused(fmt::format("cannot be read: {}", std::strerror(errno)));
  }
  if (!S_ISREG(info.st_mode)) return Refused("is " + KindOf(info.st_mode) + ", not a regular file");
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit) {
    return Refused(fmt::format("is {} bytes, {}", info.st_size, TooLarge(limit)));
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  while (true) {
    // One byte of room past the limit tells a file that grew meanwhile from one that ended.
    if (filled == bytes.size()) bytes.resize(std::min(limit + 1, bytes.size() + 4096));
    // With a limit of 10 and a 10-byte file, the buffer grows to 11 and the next read returns 0,
    // the end; an eleventh byte would refuse the file.
    const ssize_t got = read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Refused(fmt::format("cannot be read: {}", std::strerror(errno)));
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    if (filled > limit) return Refused("is " + TooLarge(limit));
  }
  // Cuts the spare room, or the tail of a file that shrank after fstat.
  bytes.resize(filled);
  return {std::move(bytes), {}};
}

}  // namespace eng
