#pragma once
// The save is the player's own: its folder is made readable by its owner only (0700) and the
// file itself 0600, whatever the umask. SQLite gives its -wal and -shm files the mode of the
// database, so they follow. Folders and files that already exist are left as they are.

#include <filesystem>

namespace eng {

// Makes `folder` and any missing parents, each 0700. Throws StoreError naming `forFile`.
void CreatePrivateFolders(const std::filesystem::path& folder,
                          const std::filesystem::path& forFile);
// Makes an empty `file` with mode 0600 unless something is there already. Throws StoreError.
void CreatePrivateFile(const std::filesystem::path& file);

}  // namespace eng
