/*
 * Creates folders and files for their owner alone. The mode is given at creation, so it is never
 * wider even briefly, and set again afterwards because the umask can clear bits from it.
 */
#include "engine/store/private_files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/store/store_error.hpp"

namespace eng {

void CreatePrivateFolders(const std::filesystem::path& folder,
                          const std::filesystem::path& forFile) {
  std::vector<std::filesystem::path> missing;
  std::error_code error;
  // Collected from the deepest up and created in reverse, since mkdir makes one level at a time:
  // with /a there, /a/b/c lists c, b and makes b, then c.
  for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, error);
       at = at.parent_path()) {
    missing.push_back(at);
    // The root is its own parent, so the walk would not end without this.
    if (at == at.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->c_str(), 0700) != 0) {
      if (errno == EEXIST && std::filesystem::is_directory(*it, error)) continue;  // a race
      throw StoreError(fmt::format("cannot create the folder of save file \"{}\": {}: {}",
                                   forFile.string(), it->string(), std::strerror(errno)));
    }
    chmod(it->c_str(), 0700);  // the umask may have taken more than the mode asked
  }
}

void CreatePrivateFile(const std::filesystem::path& file) {
  // O_EXCL makes the call fail when the name is taken, so the fchmod below touches only a file
  // made here.
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) {
    if (errno == EEXIST) return;
    throw StoreError(
        fmt::format("cannot create save file \"{}\": {}", file.string(), std::strerror(errno)));
  }
  fchmod(descriptor, 0600);
  close(descriptor);
}

}  // namespace eng
