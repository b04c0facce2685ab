#pragma once
// Where the game keeps its save, and opening it so that an old save is never lost.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/data/clock.hpp"
#include "engine/data/log.hpp"
#include "engine/store/settings_store.hpp"

namespace eng {

// `program` is the program's own short name: the folder of its data and the word
// its messages to the player start with.

// $XDG_DATA_HOME/<program>/save.db, else $HOME/.local/share/<program>/save.db.
std::filesystem::path DefaultSavePath(std::string_view program);
// The same rule for given values; an empty one counts as unset, and so does a relative
// XDG_DATA_HOME (the XDG rules say to ignore it). Throws StoreError when both are unusable.
std::filesystem::path DefaultSavePath(std::string_view program, std::string_view xdgDataHome,
                                      std::string_view home);

struct OpenedSave {
  std::unique_ptr<SettingsStore> store;
  // Where an unreadable save was kept when a fresh one started in its place.
  std::optional<std::filesystem::path> movedAsideTo;
};

// ":memory:" gives a MemoryStore; any other path the SqliteStore of that file, holding the
// save's lock (SaveLock, on the file itself) for as long as it lives. Links in the path are
// resolved first: the file is used where it is, and none is made through a link. A file of
// another user is refused; one of the player's own (and its -wal and -shm) is given to the
// owner alone. A file that is no usable save is renamed aside (with its -wal, -shm and -journal
// files) to "<name>.unreadable-YYYYMMDD-HHMMSS" by the clock's local time, reported in the log
// and on standard error, and a fresh save starts at the path. Throws SaveInUse (naming `path`)
// when another copy of the game has the save open (nothing is touched), StoreError when the
// file cannot be opened or created at all; then whatever the attempt made is taken away.
OpenedSave OpenSave(const std::filesystem::path& path, std::string_view program, Log& log);
OpenedSave OpenSave(const std::filesystem::path& path, std::string_view program, Log& log,
                    const Clock& clock);

}  // namespace eng
