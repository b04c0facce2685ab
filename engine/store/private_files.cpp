/*
 * Checks and creates a save file, its folders and SQLite's companion files through POSIX calls,
 * turning refusals and failures into StoreError. Opening a save goes from making the folders to
 * resolving the path, then through the owner, folder and companion checks, all by name. Once the
 * lock is held, the work moves to open descriptors, where CheckOwnRegularFile comes before
 * KeepOwnersOnly, so the file that was checked is the file whose mode changes. No state is kept
 * between calls; errno carries the cause from a failed call to its message, so it has to be read
 * before another call can replace it.
 */
#include "engine/store/private_files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "engine/data/file_descriptor.hpp"
#include "engine/store/store_error.hpp"

namespace eng {
namespace {

std::string Quoted(const std::filesystem::path& path) {
  return "\"" + path.string() + "\"";
}

// The link case can match only a mode taken with lstat, as CheckCompanions does; fstat describes
// the opened file itself.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a link";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "no plain file";
}

// "belongs to another user (uid 1001)".
std::string Foreign(const struct stat& info) {
  return fmt::format(
      "belongs to another user (uid {}); the game opens only a save of the user running it",
      info.st_uid);
}

// The canonical form of `path`, which must exist; empty with errno set otherwise.
std::filesystem::path RealPath(const std::filesystem::path& path) {
  // Given a null buffer, realpath allocates the result with malloc, so it has to go back through
  // free. On failure the pointer is null and free is not called, which leaves errno for the
  // caller.
  const std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), &free);
  return resolved ? std::filesystem::path(resolved.get()) : std::filesystem::path();
}

}  // namespace

// Appends to the name without a separator: "/data/save.db" and "-wal" give "/data/save.db-wal",
// beside the save.
std::filesystem::path CompanionOf(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path companion = file;
  companion += std::string(suffix);
  return companion;
}

// Walks up from `folder` collecting what is missing, then creates in the reverse order, since
// mkdir needs the parent first. With just /a existing, /a/b/c collects /a/b/c and /a/b, and makes
// /a/b before /a/b/c.
std::vector<std::filesystem::path> CreatePrivateFolders(const std::filesystem::path& folder,
                                                        const std::filesystem::path& forFile) {
  std::vector<std::filesystem::path> missing;
  std::error_code error;
  // A failed look also counts as missing, so the mkdir below meets the cause and reports it.
  for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, error);
       at = at.parent_path()) {
    missing.push_back(at);
    // The root is its own parent, so without this the walk would not end there. A relative path
    // ends at an empty parent instead.
    if (at == at.parent_path()) break;
  }
  std::vector<std::filesystem::path> made;
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->c_str(), 0700) != 0) {
      // A folder that someone else made meanwhile is used but left out of `made`, so neither the
      // undo here nor the caller's removes it.
      if (errno == EEXIST && std::filesystem::is_directory(*it, error)) continue;  // a race
      // Saved before the rmdir calls can overwrite errno. They run innermost first, because rmdir
      // takes only empty folders.
      const int cause = errno;
      // What this call made is no use to anyone now.
      for (auto undo = made.rbegin(); undo != made.rend(); ++undo) rmdir(undo->c_str());
      throw StoreError(fmt::format("cannot create the folder of save file {}: {}: {}",
                                   Quoted(forFile), it->string(), std::strerror(cause)));
    }
    chmod(it->c_str(), 0700);  // the umask may have taken more than the mode asked
    made.push_back(*it);
  }
  return made;
}

void CreatePrivateFile(const std::filesystem::path& file) {
  // O_EXCL makes the check and the creation one step, and the file is never open to group or
  // others, even for a moment.
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) {
    // Whatever has the name already, a link included, is left untouched with its mode.
    if (errno == EEXIST) return;
    throw StoreError(
        fmt::format("cannot create save file {}: {}", Quoted(file), std::strerror(errno)));
  }
  // The umask can take rights from the owner too: 0277 would turn 0600 into 0400.
  fchmod(descriptor, 0600);
  close(descriptor);
}

std::filesystem::path ResolveSaveFile(const std::filesystem::path& path) {
  struct stat info {};
  // lstat looks at the name itself, so a link to nothing is found here instead of passing for a
  // free name.
  if (lstat(path.c_str(), &info) == 0) {
    const std::filesystem::path resolved = RealPath(path);
    if (!resolved.empty()) return resolved;
    const int cause = errno;
    // The name exists but its resolution met nothing, so the link's target is missing. `cause` was
    // kept because read_symlink may change errno.
    if (S_ISLNK(info.st_mode) && cause == ENOENT) {
      std::error_code error;
      const std::filesystem::path target = std::filesystem::read_symlink(path, error);
      throw StoreError(fmt::format(
          "save file {} is a link to {}, which does not exist; the game makes no file through a "
          "link (remove the link, or make the file it points to)",
          Quoted(path), Quoted(target)));
    }
    throw StoreError(
        fmt::format("cannot resolve save file {}: {}", Quoted(path), std::strerror(cause)));
  }
  // ENOENT also covers a missing folder in the path; resolving the folder below then reports it.
  if (errno != ENOENT) {
    throw StoreError(
        fmt::format("cannot look at save file {}: {}", Quoted(path), std::strerror(errno)));
  }
  // Nothing there yet: the file will be made in the folder, whose own links are resolved.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::filesystem::path resolvedFolder = RealPath(folder);
  if (resolvedFolder.empty()) {
    throw StoreError(fmt::format("cannot use the folder of save file {}: {}", Quoted(path),
                                 std::strerror(errno)));
  }
  // The last part is added unresolved because nothing has that name yet: if /home/u/link leads to
  // /data, /home/u/link/save.db becomes /data/save.db.
  return resolvedFolder / path.filename();
}

void CheckSaveOwner(const std::filesystem::path& file, const std::filesystem::path& shown) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return;  // nothing there yet, or the opening says why
  // The effective user is compared, as that is who owns the files this process makes.
  if (info.st_uid != geteuid()) {
    throw StoreError(fmt::format("save file {} {}", Quoted(shown), Foreign(info)));
  }
}

void CheckSaveFolder(const std::filesystem::path& file, const std::filesystem::path& shown) {
  const std::filesystem::path folder = file.parent_path();
  // Adding files to a folder takes both write and search rights. AT_EACCESS tests the effective
  // user, as a real open would; without it the real user is tested.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    throw StoreError(fmt::format(
        "cannot write in the folder {} of save file {}: {} (the game keeps files beside its save)",
        Quoted(folder), Quoted(shown), std::strerror(errno)));
  }
}

// OpenSave keeps the returned list: when an opening fails, companions absent from it are the ones
// its undo removes.
std::vector<std::filesystem::path> CheckCompanions(const std::filesystem::path& file,
                                                   const std::filesystem::path& shown) {
  std::vector<std::filesystem::path> present;
  for (const std::string_view suffix : kSaveCompanions) {
    const std::filesystem::path companion = CompanionOf(file, suffix);
    struct stat info {};
    // lstat does not follow, so a link is seen as a link, even one to nothing, and the
    // regular-file test refuses it.
    if (lstat(companion.c_str(), &info) != 0) {
      if (errno == ENOENT) continue;
      throw StoreError(fmt::format("cannot look at {} beside save file {}: {}", Quoted(companion),
                                   Quoted(shown), std::strerror(errno)));
    }
    if (!S_ISREG(info.st_mode)) {
      throw StoreError(fmt::format(
          "{} beside save file {} is {}, not a file the game made; it writes through no link "
          "(remove it to play)",
          Quoted(companion), Quoted(shown), KindOf(info.st_mode)));
    }
    if (info.st_uid != geteuid()) {
      throw StoreError(fmt::format("{} beside save file {} {}", Quoted(companion), Quoted(shown),
                                   Foreign(info)));
    }
    present.push_back(companion);
  }
  return present;
}

void MakeCompanionsPrivate(const std::filesystem::path& file) {
  for (const std::string_view suffix : kSaveCompanions) {
    const std::filesystem::path companion = CompanionOf(file, suffix);
    // The name may have been replaced since CheckCompanions, so the file is checked again once
    // open. O_NOFOLLOW makes a link fail here, and O_NONBLOCK keeps a pipe without a writer from
    // blocking the open.
    const FileDescriptor descriptor(
        open(companion.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (descriptor.get() < 0) {
      if (errno == ENOENT) continue;
      throw StoreError(fmt::format("cannot open {}: {}", Quoted(companion), std::strerror(errno)));
    }
    CheckOwnRegularFile(descriptor.get(), companion);
    KeepOwnersOnly(descriptor.get(), companion);
  }
}

void CheckOwnRegularFile(int descriptor, const std::filesystem::path& file) {
  struct stat info {};
  if (fstat(descriptor, &info) != 0) {
    throw StoreError(fmt::format("cannot look at {}: {}", Quoted(file), std::strerror(errno)));
  }
  // A read-only open succeeds on a folder, so it has to be turned away here.
  if (S_ISDIR(info.st_mode)) {
    throw StoreError(fmt::format("{} is a folder, not a save file", Quoted(file)));
  }
  if (!S_ISREG(info.st_mode)) {
    throw StoreError(fmt::format("{} is {}, not a save file", Quoted(file), KindOf(info.st_mode)));
  }
  if (info.st_uid != geteuid()) throw StoreError(Quoted(file) + " " + Foreign(info));
}

void KeepOwnersOnly(int descriptor, const std::filesystem::path& file) {
  struct stat info {};
  if (fstat(descriptor, &info) != 0) {
    throw StoreError(fmt::format("cannot look at {}: {}", Quoted(file), std::strerror(errno)));
  }
  // Drops the file type bits and keeps the twelve mode bits.
  const mode_t mode = info.st_mode & 07777;
  // Looks for any right of group or others, or a setuid, setgid or sticky bit. 0644 leaves 0044
  // and becomes 0600, 0440 becomes 0400, and 0600 returns with no change made.
  if ((mode & 07077) == 0) return;
  if (fchmod(descriptor, mode & 0700) != 0) {
    throw StoreError(fmt::format("cannot make {} readable by its owner only: {}", Quoted(file),
                                 std::strerror(errno)));
  }
}

}  // namespace eng
