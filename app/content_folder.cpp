/*
 * Chooses the folder the game reads its content from by comparing a path relative to the
 * executable with the checkout's own.
 */
#include "app/content_folder.hpp"

#include <system_error>

namespace app {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  // The error_code overload does not throw: a missing or unreadable path simply counts as no
  // folder.
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path FindContentDir(const std::filesystem::path& executable,
                                     const std::filesystem::path& checkoutContent) {
  if (executable.empty()) return checkoutContent;
  // Folds any ".." in the text of the path, without looking at the disk.
  const std::filesystem::path installed =
      (executable.parent_path() / LK_CONTENT_FROM_EXECUTABLE).lexically_normal();
  if (IsFolder(installed) || !IsFolder(checkoutContent)) return installed;
  return checkoutContent;
}

std::filesystem::path RunningExecutable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return path;
}

std::filesystem::path DefaultContentDir() {
  return FindContentDir(RunningExecutable(), LK_CONTENT_DIR);
}

}  // namespace app
