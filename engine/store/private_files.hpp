#pragma once
// The save is the player's own: its folder is made readable by its owner only (0700) and the
// file itself 0600, whatever the umask. SQLite gives its -wal and -shm files the mode of the
// database, so they follow. A save file, or a file beside it, that the game did not make is
// brought to the owner alone when it is opened; one of another user is refused, and no file
// is made or written through a link. Folders that already exist are left as they are.

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace eng {

// The files SQLite may keep beside a database.
inline constexpr std::array<std::string_view, 3> kSaveCompanions{"-wal", "-shm", "-journal"};
std::filesystem::path CompanionOf(const std::filesystem::path& file, std::string_view suffix);

// Makes `folder` and any missing parents, each 0700, and returns those it made, outermost
// first. Throws StoreError naming `forFile`.
std::vector<std::filesystem::path> CreatePrivateFolders(const std::filesystem::path& folder,
                                                        const std::filesystem::path& forFile);
// Makes an empty `file` with mode 0600 unless something is there already. Throws StoreError.
void CreatePrivateFile(const std::filesystem::path& file);

// The save file that `path` names, every link resolved, so that its lock, its companions and
// its renaming all meet the file itself. Nothing is made. Throws StoreError for a link to
// nothing (the game makes no file through a link) or a path that cannot be resolved.
std::filesystem::path ResolveSaveFile(const std::filesystem::path& path);

// The checks made before anything is made or opened, so that a refusal leaves the folder as it
// was and names the first cause. Messages name the save as the player gave it (`shown`).
// A resolved save that exists must be the user's own: another user's save is refused before
// anything else about it (its folder is most likely not the player's either).
void CheckSaveOwner(const std::filesystem::path& file, const std::filesystem::path& shown);
// The folder of the resolved save must be writable: SQLite makes its companions there.
void CheckSaveFolder(const std::filesystem::path& file, const std::filesystem::path& shown);
// The companions beside the resolved save that exist must be the owner's regular files, not
// links; returns those that exist.
std::vector<std::filesystem::path> CheckCompanions(const std::filesystem::path& file,
                                                   const std::filesystem::path& shown);
// Gives the existing companions to their owner alone. Only while the save's lock is held and
// before SQLite opens the file.
void MakeCompanionsPrivate(const std::filesystem::path& file);

// For an open file: refuses (StoreError) one that is no regular file or of another user.
void CheckOwnRegularFile(int descriptor, const std::filesystem::path& file);
// Takes every right from group and others, keeping the owner's. Throws StoreError.
void KeepOwnersOnly(int descriptor, const std::filesystem::path& file);

}  // namespace eng
