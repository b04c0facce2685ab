#include "engine/store/save_file.hpp"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/data/time_text.hpp"
#include "engine/store/private_files.hpp"
#include "engine/store/save_lock.hpp"
#include "engine/store/sqlite_store.hpp"
#include "engine/store/store_error.hpp"

namespace eng {
namespace {

// An unset variable and one set to nothing look the same to callers. The view points into the
// environment's own storage, so it must be used before the variable changes.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

std::string AccountHome() {
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr) {
    return {};
  }
  // pw_dir points into `buffer`, so it is copied into the returned string before the buffer goes.
  return found->pw_dir;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  // += joins without a slash, so "save.db" and "-wal" give "save.db-wal" beside the save, not a
  // file inside a folder of that name.
  result += std::string(suffix);
  return result;
}

bool AnyExists(const std::filesystem::path& base) {
  std::error_code error;
  if (std::filesystem::exists(base, error)) return true;
  for (const std::string_view companion : kSaveCompanions) {
    if (std::filesystem::exists(WithSuffix(base, companion), error)) return true;
  }
  return false;
}

// "save.db.unreadable-20261223-104500", with "-2", "-3", ... after it when that name is taken.
std::filesystem::path AsideName(const std::filesystem::path& path, const Clock& clock) {
  std::string stamp = FormatTime(clock.LocalNow());  // "2026-12-23 10:45:00"
  // The dashes go first, or the one that replaces the space would be lost: "20261223 104500" and
  // then "20261223-104500".
  std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
  std::replace(stamp.begin(), stamp.end(), ' ', '-');
  const std::filesystem::path first = WithSuffix(path, ".unreadable-" + stamp);
  std::filesystem::path candidate = first;
  for (int attempt = 2; AnyExists(candidate); ++attempt) {
    // Built from `first` each time, so the third name tried ends in "-3" and not "-2-3".
    candidate = WithSuffix(first, fmt::format("-{}", attempt));
  }
  return candidate;
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  // rename replaces a file already at `to`, so the caller must pass a free name.
  std::filesystem::rename(from, to, error);
  if (error) {
    throw StoreError(fmt::format("cannot move unreadable save file \"{}\" to \"{}\": {}",
                                 from.string(), to.string(), error.message()));
  }
}

// Moves the database first: should that fail, nothing has moved and nothing is lost. A rename
// keeps the files' modes, so a private save stays private where it is kept.
void MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
  Rename(path, aside);
  for (const std::string_view companion : kSaveCompanions) {
    const std::filesystem::path from = WithSuffix(path, companion);
    std::error_code error;
    if (std::filesystem::exists(from, error)) Rename(from, WithSuffix(aside, companion));
  }
}

// What a failed opening made, taken away again, so that a refusal leaves the folder as it was:
// the companions SQLite made beside the save, the save file when this opening made it, and the
// folders made for it. Only while the lock is held, so no other copy is using them.
struct OpeningUndo {
  std::vector<std::filesystem::path> folders;
  std::vector<std::filesystem::path> companionsBefore;
  std::shared_ptr<const SaveLock> lock;
  bool kept = false;

  void Keep() { kept = true; }
  void Undo() {
    if (kept) return;
    if (lock && lock->StillAtPath()) {
      for (const std::string_view suffix : kSaveCompanions) {
        const std::filesystem::path companion = CompanionOf(lock->file(), suffix);
        if (std::find(companionsBefore.begin(), companionsBefore.end(), companion) ==
            companionsBefore.end()) {
          unlink(companion.c_str());
        }
      }
      if (lock->created()) unlink(lock->file().c_str());
    }
    lock.reset();
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) rmdir(it->c_str());
  }
};

}  // namespace

std::filesystem::path DefaultSavePath(std::string_view program) {
  const std::string_view home = Environment("HOME");
  if (!home.empty()) return DefaultSavePath(program, Environment("XDG_DATA_HOME"), home);
  // The account's entry is looked up only when HOME is unset or empty.
  return DefaultSavePath(program, Environment("XDG_DATA_HOME"), AccountHome());
}

std::filesystem::path DefaultSavePath(std::string_view program, std::string_view xdgDataHome,
                                      std::string_view home) {
  const std::filesystem::path dataHome(xdgDataHome);
  if (!xdgDataHome.empty() && dataHome.is_absolute()) return dataHome / program / "save.db";
  if (home.empty()) {
    throw StoreError("no home folder to keep the save file in; name one with --save");
  }
  return std::filesystem::path(home) / ".local" / "share" / program / "save.db";
}

OpenedSave OpenSave(const std::filesystem::path& path, std::string_view program, Log& log) {
  const SystemClock clock;
  return OpenSave(path, program, log, clock);
}

OpenedSave OpenSave(const std::filesystem::path& path, std::string_view program, Log& log,
                    const Clock& clock) {
  if (path == ":memory:") return {std::make_unique<MemoryStore>(), std::nullopt};
  OpeningUndo undo;
  try {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      throw StoreError(fmt::format("\"{}\" is a folder, not a save file", path.string()));
    }
    if (path.has_parent_path()) undo.folders = CreatePrivateFolders(path.parent_path(), path);
    // Everything is checked before anything is made, and all of it on the file itself: its
    // lock, its companions and its renaming meet it by whatever name it was opened.
    const std::filesystem::path file = ResolveSaveFile(path);
    CheckSaveOwner(file, path);
    CheckSaveFolder(file, path);
    undo.companionsBefore = CheckCompanions(file, path);
    // Taken before the database is opened: a second copy stops here and changes nothing.
    auto lock = std::make_shared<const SaveLock>(file);
    undo.lock = lock;
    lock->MakePrivate();
    MakeCompanionsPrivate(file);
    try {
      OpenedSave opened{std::make_unique<SqliteStore>(file, lock), std::nullopt};
      undo.Keep();
      return opened;
    } catch (const SaveFileUnreadable& unreadable) {
      const std::filesystem::path aside = AsideName(file, clock);
      MoveAside(file, aside);
      log.Error(fmt::format("{}; moved it to \"{}\" and started a fresh save", unreadable.what(),
                            aside.string()));
      // Said on standard error too, whatever the log shows; a window also says it on screen.
      std::fprintf(stderr,
                   "%.*s: the save file \"%s\" could not be read. It was kept as \"%s\" and a "
                   "new save was started.\n",
                   static_cast<int>(program.size()), program.data(), path.string().c_str(),
                   aside.string().c_str());
      // The lock went along with the file: the fresh one is locked anew.
      undo.companionsBefore.clear();
      lock = std::make_shared<const SaveLock>(file);
      undo.lock = lock;
      OpenedSave opened{std::make_unique<SqliteStore>(file, lock), aside};
      undo.Keep();
      return opened;
    }
  } catch (const SaveInUse&) {
    // Not a fault of this save: the caller says it once, in its own words.
    throw SaveInUse(path.string());
  } catch (const StoreError& error) {
    log.Error(error.what());
    undo.Undo();
    throw;
  }
}

}  // namespace eng
