// One running copy per save, and a save readable by its owner only.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/save_file.hpp"
#include "engine/store/save_lock.hpp"
#include "engine/store/sqlite_store.hpp"
#include "engine/store/store_error.hpp"
#include "tests/support/temp_folder.hpp"

namespace eng {
namespace {

// The permission bits without the file type. A failed stat is reported and gives 0, because info
// starts zeroed.
unsigned Mode(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Reads the bytes unchanged, so that two states of a save can be compared exactly. A file that
// does not open reads as empty.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Sets the umask for one test.
class Umask {
 public:
  // umask() sets the new mask and returns the old one in a single call.
  explicit Umask(mode_t mask) : previous_(umask(mask)) {}
  // The mask belongs to the whole process; left changed, it would affect the files of later tests.
  ~Umask() { umask(previous_); }

 private:
  mode_t previous_;
};

class SavePrivacyTest : public lk_test::TempFolderTest {
 protected:
  Log log{LogLevel::Error};
  const ManualClock clock{TimePoint{}, std::chrono::seconds(0)};
};

TEST_F(SavePrivacyTest, ASecondCopyIsRefusedAtOnceAndTouchesNothing) {
  const auto path = temp / "save.db";
  auto first = OpenSave(path, "lakeside", log, clock);
  first.store->SetString("COIN", "7");
  first.store->Save();
  const std::string before = ReadFile(path);
  // Counts the database's companions too, so a refused copy that left even one new file behind
  // would be noticed.
  const auto filesBefore = std::distance(std::filesystem::directory_iterator(temp.path()), {});
  try {
    OpenSave(path, "lakeside", log, clock);
    FAIL() << "a second copy opened the save";
  } catch (const SaveInUse& refused) {
    EXPECT_EQ(std::string(refused.what()), path.string()) << "the refusal names the save it met";
  }
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), filesBefore);
  // Dropping the store is enough to free the save, though the rest of first is still in scope.
  first.store.reset();  // the first copy quits: the next one may open it
  EXPECT_EQ(OpenSave(path, "lakeside", log, clock).store->GetString("COIN"), "7");
}

// The child takes the lock and reports through the pipe; only then does the parent try. Without
// that byte the parent could get there first and find the save free.
TEST_F(SavePrivacyTest, TheLockHoldsAcrossProcessesAndGoesWithTheProcess) {
  const auto path = temp / "save.db";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // Empties the output buffers before the fork, or the child would hold a copy of unwritten text
  // and could print it again.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    SaveLock lock(path);
    const char ok = 1;
    if (write(ready[1], &ok, 1) != 1) _exit(2);
    pause();  // until killed, without letting go
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  EXPECT_THROW(SaveLock{path}, SaveInUse);
  // SIGKILL runs no destructors, so the lock must end with the process itself. waitpid makes sure
  // the child is gone before the next attempt.
  kill(child, SIGKILL);  // a killed copy holds nothing
  waitpid(child, nullptr, 0);
  EXPECT_NO_THROW(SaveLock{path});
  close(ready[0]);
  close(ready[1]);
}

TEST_F(SavePrivacyTest, FilesAndNewFoldersAreTheOwnersOnlyWhateverTheUmask) {
  // A mask of 0 takes no permission away, so the modes checked below come from the code that
  // creates the files. A mask such as 077 would hide modes that are too wide.
  const Umask open(0);
  const auto folder = temp / "data" / "lakeside";
  const auto path = folder / "save.db";
  auto opened = OpenSave(path, "lakeside", log, clock);
  opened.store->SetInt("START_GAME", 1);
  opened.store->Save();
  EXPECT_EQ(Mode(temp / "data"), 0700u);
  EXPECT_EQ(Mode(folder), 0700u);
  // The log and index are checked while the store is still open, as SQLite normally removes them
  // at the last close.
  for (const char* name : {"save.db", "save.db-wal", "save.db-shm"}) {
    EXPECT_EQ(Mode(folder / name), 0600u) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "save.db.lock")) << "the lock is on the save";
}

TEST_F(SavePrivacyTest, ASaveMovedAsideIsTheOwnersAndTakesItsLogAlong) {
  const Umask usual(022);
  const auto path = temp / "save.db";
  {
    // The inner scope closes the store, which folds the log into save.db. The 300 values of 40
    // bytes make the file longer than the 3000 bytes it is then cut to.
    SqliteStore store(path);
    for (int i = 0; i < 300; ++i) store.SetString("k" + std::to_string(i), std::string(40, 'v'));
    store.Save();
  }
  // Cut short in the middle of a page, and readable by its group as an older copy made it.
  std::filesystem::resize_file(path, 3000);
  chmod(path.c_str(), 0640);
  const std::string cut = ReadFile(path);
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  ::testing::internal::CaptureStderr();
  auto opened = OpenSave(path, "lakeside", log, clock);
  ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(opened.movedAsideTo);
  const std::filesystem::path aside = *opened.movedAsideTo;
  EXPECT_EQ(ReadFile(aside), cut);
  struct stat after {};
  ASSERT_EQ(stat(aside.c_str(), &after), 0);
  // A rename within a folder keeps the inode, while a copy would get a new one.
  EXPECT_EQ(after.st_ino, before.st_ino) << "moved, not copied";
  EXPECT_EQ(Mode(aside), 0600u) << "given to its owner alone when it was opened";
  // Opening the cut file made its log and index; they went along with it.
  for (const char* companion : {"-wal", "-shm"}) {
    std::filesystem::path kept = aside;
    // += extends the file name itself; / would look for the companion in a folder of that name.
    kept += companion;
    EXPECT_TRUE(std::filesystem::exists(kept)) << companion;
  }
  opened.store->SetInt("START_GAME", 1);
  opened.store->Save();
  for (const char* name : {"save.db", "save.db-wal", "save.db-shm"}) {
    EXPECT_EQ(Mode(temp / name), 0600u) << name << " belongs to the fresh save";
  }
}

// Both children wait on one pipe that never carries a byte. The parent closes the last write end,
// both reads return 0 at end of file, and the two open the same new database at nearly the same
// time.
TEST_F(SavePrivacyTest, TwoProcessesOpeningANewFileTogetherMakeOneSchema) {
  // Without the game's lock (a tool, a test) the table is still made once: 20 races.
  for (int round = 0; round < 20; ++round) {
    const auto path = temp / ("race" + std::to_string(round) + ".db");
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::fflush(nullptr);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
      children[c] = fork();
      if (children[c] == 0) {
        // Each child drops its own copy of the write end; while one is open anywhere, no read sees
        // the end of file.
        close(gate[1]);
        char go = 0;
        if (read(gate[0], &go, 1) != 0) _exit(5);  // both start when the gate closes
        try {
          SqliteStore store(path);
          store.SetInt("copy" + std::to_string(c), 1);
          // _exit leaves without running destructors or the test framework's own exit work. The
          // codes tell the failures apart: 3 a failed save, 4 an exception, 5 an unexpected result
          // from the gate.
          _exit(store.Save() ? 0 : 3);
        } catch (const std::exception& error) {
          std::fprintf(stderr, "copy %d: %s\n", c, error.what());
          _exit(4);
        }
      }
    }
    close(gate[0]);
    close(gate[1]);
    for (const pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      // The exit status means something only after a normal exit, so WIFEXITED is asked first.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    // Each copy wrote its own key, so finding both shows that neither undid the other's table or
    // row.
    SqliteStore both(path);
    EXPECT_EQ(both.GetInt("copy0"), 1) << "round " << round;
    EXPECT_EQ(both.GetInt("copy1"), 1) << "round " << round;
  }
}

}  // namespace
}  // namespace eng
