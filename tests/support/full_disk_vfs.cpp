/*
 * Puts a thin layer over SQLite's default VFS that makes the disk look full once a set number of
 * bytes has been used. Opening a file places the default VFS's own file behind ours, and later
 * calls on it pass through to that one. Writes that lengthen a file and growth of the
 * shared-memory file are first charged to a common room, and are refused when it is too small. The
 * constructor must run before the databases under test are opened, since it makes this VFS the
 * default.
 */
#include "tests/support/full_disk_vfs.hpp"

#include <sys/stat.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace lk_test {
namespace {

// One VFS per process at a time; SQLite calls it from C, so its state is plain and static.
struct DiskState {
  // The VFS that was the default at construction: it does the real input and output, and the
  // destructor makes it the default again.
  sqlite3_vfs* base = nullptr;
  sqlite3_vfs vfs{};
  sqlite3_io_methods methods{};
  // None means no limit; zero means that no file can grow.
  std::optional<std::int64_t> room;
  bool registered = false;
};
DiskState& State() {
  static DiskState state;
  return state;
}

// SQLite allocates szOsFile bytes for each file and knows only the sqlite3_file at their start, so
// the casts between the two types rely on this layout.
struct File {
  sqlite3_file base;   // must come first: SQLite sees a sqlite3_file
  sqlite3_file* real;  // the default VFS's file, allocated right after this struct
  char shmName[512];   // the -shm file beside a main database
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

// Takes `bytes` from the room; false when there is not enough.
bool Take(std::int64_t bytes) {
  DiskState& state = State();
  // A write inside the present file gives zero or a negative number here and costs nothing, so it
  // succeeds even on a full disk.
  if (bytes <= 0 || !state.room) return true;
  // All or nothing: with 100 bytes left, a request for 101 is refused and the 100 stay.
  if (*state.room < bytes) return false;
  *state.room -= bytes;
  return true;
}

// The inner file has no methods when its open failed early, and then there is nothing to close.
int Close(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  const int code = real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
  return code;
}
int Read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), out, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = Real(file);
  sqlite3_int64 size = 0;
  if (real->pMethods->xFileSize(real, &size) != SQLITE_OK) return SQLITE_IOERR_WRITE;
  // Only the growth is charged. With a file of 4096 bytes, writing 4096 at offset 4096 takes 4096
  // + 4096 - 4096 = 4096; the same write at offset 0 takes nothing. The charge comes before the
  // write and is kept even if that write fails.
  if (!Take(offset + amount - size)) return SQLITE_FULL;
  return real->pMethods->xWrite(real, data, amount, offset);
}
// Gives no room back, and neither does Delete: the room only shrinks until SetRoom is called.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
  return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** out) {
  struct stat info {};
  const char* shm = reinterpret_cast<File*>(file)->shmName;
  // Regions count from 0: region 1 of 32768 bytes ends at 65536, so with 32768 bytes present it
  // takes 32768 more.
  const std::int64_t end = static_cast<std::int64_t>(page + 1) * pageSize;
  // A file that does not exist yet counts as empty, so its first region is charged in full.
  const std::int64_t present = stat(shm, &info) == 0 ? info.st_size : 0;
  // Without extend the call asks only for what exists, so nothing is charged. This code, unlike
  // SQLITE_FULL from Write, marks the log's index as what could not grow.
  if (extend != 0 && end > present && !Take(end - present)) return SQLITE_IOERR_SHMSIZE;
  return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
  Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* data) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, data);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  DiskState& state = State();
  File* ours = reinterpret_cast<File*>(file);
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  // SQLite does not promise cleared memory, and the null check on pMethods below must see null if
  // the inner open fails before setting it.
  std::memset(ours->real, 0, static_cast<std::size_t>(state.base->szOsFile));
  ours->shmName[0] = '\0';
  // Temporary files come without a name. They, and paths too long for the buffer, keep an empty
  // shmName.
  if (name != nullptr) {
    const std::string shm = std::string(name) + "-shm";
    if (shm.size() < sizeof ours->shmName) std::memcpy(ours->shmName, shm.c_str(), shm.size() + 1);
  }
  // The inner VFS must receive itself, not ours, because it may read its own data through that
  // pointer; the same holds for the forwarding calls below.
  const int code = state.base->xOpen(state.base, name, ours->real, flags, outFlags);
  // Without methods SQLite calls no xClose; with them it does, also after a failed open.
  file->pMethods = ours->real->pMethods != nullptr ? &state.methods : nullptr;
  return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return State().base->xDelete(State().base, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return State().base->xAccess(State().base, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return State().base->xFullPathname(State().base, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
  return State().base->xRandomness(State().base, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
  return State().base->xSleep(State().base, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return State().base->xCurrentTime(State().base, out);
}
int LastError(sqlite3_vfs*, int size, char* out) {
  return State().base->xGetLastError(State().base, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return State().base->xCurrentTimeInt64(State().base, out);
}

}  // namespace

// A second instance would overwrite the static state the first still uses, hence the exception.
// The default is looked up before ours is registered; afterwards the search would find this VFS
// and every call would forward to itself.
FullDiskVfs::FullDiskVfs() {
  DiskState& state = State();
  if (state.registered) throw std::logic_error("one FullDiskVfs at a time");
  state.base = sqlite3_vfs_find(nullptr);
  if (state.base == nullptr) throw std::runtime_error("SQLite has no default VFS");
  state.room.reset();
  // Version 3 announces both the shared-memory calls, which the write-ahead log needs, and Fetch
  // and Unfetch. They are forwarded unchecked, so the default VFS's files must offer them too.
  state.methods = sqlite3_io_methods{3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};
  state.vfs = sqlite3_vfs{};
  // Version 2 is what makes SQLite look at xCurrentTimeInt64.
  state.vfs.iVersion = 2;
  // Room for both parts of a file: our struct, then the inner file that Open places right after
  // it.
  state.vfs.szOsFile = static_cast<int>(sizeof(File)) + state.base->szOsFile;
  state.vfs.mxPathname = state.base->mxPathname;
  state.vfs.zName = "lk_full_disk";
  state.vfs.xOpen = Open;
  state.vfs.xDelete = Delete;
  state.vfs.xAccess = Access;
  state.vfs.xFullPathname = FullPathname;
  state.vfs.xRandomness = Randomness;
  state.vfs.xSleep = Sleep;
  state.vfs.xCurrentTime = CurrentTime;
  state.vfs.xGetLastError = LastError;
  state.vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes it the default, so code that names no VFS uses it unchanged.
  sqlite3_vfs_register(&state.vfs, 1);
  state.registered = true;
}

FullDiskVfs::~FullDiskVfs() {
  DiskState& state = State();
  sqlite3_vfs_unregister(&state.vfs);
  sqlite3_vfs_register(state.base, 1);
  state.registered = false;
  state.room.reset();
}

// Replaces what is left instead of adding to it, and counts from the next growth on, also for
// files already open.
void FullDiskVfs::SetRoom(std::optional<std::int64_t> bytes) {
  State().room = bytes;
}

// What is left after the charges so far, not the amount last set.
std::optional<std::int64_t> FullDiskVfs::room() const {
  return State().room;
}

}  // namespace lk_test
