/*
 * Runs OpenSave against real files in a temporary folder: a good save, garbage, foreign or damaged
 * databases, and paths where nothing can be created. The fixture pins the clock, so the name an
 * unreadable file is moved to can be spelled out in advance, and it captures the error log. Tests
 * that expect a move open through one helper, which also catches stderr, then compare the moved
 * bytes and finish by proving that the replacement store writes a readable save. The last test
 * covers how the default path is chosen.
 */
#include "engine/store/save_file.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/store/sqlite_database.hpp"
#include "engine/store/sqlite_store.hpp"
#include "engine/store/store_error.hpp"
#include "tests/support/temp_folder.hpp"

namespace eng {
namespace {

using namespace std::chrono_literals;

// A missing file reads as an empty string, so a match with known non-empty bytes also shows that
// the file exists.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed before
// the next statement opens the path.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Yields the same 9190 bytes at each call, so a test can call it again to compare. The text does
// not begin with SQLite's header string, so SQLite refuses it as a database.
std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += "not a database, just bytes " + std::to_string(i) + "\n";
  return bytes;
}

class SaveFileTest : public lk_test::TempFolderTest {
 protected:
  std::filesystem::path SavePath() const { return temp / "save.db"; }
  // 2026-12-23 10:45:00 on the clock face.
  const ManualClock clock{
      TimePoint{std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + 8h + 45min}, 2h};
  // The clock's 08:45 plus its offset of 2 hours gives the 104500 in the name.
  const std::filesystem::path aside = temp / "save.db.unreadable-20261223-104500";
  Log log{LogLevel::Error};
  // Must stay declared after log, which it is built on: members are destroyed in reverse order, so
  // the capture goes first.
  LogCapture capture{log};
  std::optional<std::filesystem::path> keptAs;  // what the last open said it moved aside

  // Hands results out by three routes: the store is returned to the caller, who owns it, the
  // stderr text lands in err, and keptAs takes the new path, or nothing if no file was moved.
  std::unique_ptr<SettingsStore> OpenCapturingStderr(std::string& err) {
    ::testing::internal::CaptureStderr();
    OpenedSave opened = OpenSave(SavePath(), "lakeside", log, clock);
    err = ::testing::internal::GetCapturedStderr();
    keptAs = opened.movedAsideTo;
    return std::move(opened.store);
  }

  // The store works and its file is a save again.
  void ExpectFreshWorkingSave(SettingsStore& store) {
    EXPECT_TRUE(store.All().empty());
    store.SetString("COIN", "13");
    store.Save();
    // A second store reads the path while the first is still open, so the value must have reached
    // the file and not just the first store's memory. A failed Save shows up here too.
    EXPECT_EQ(SqliteStore(SavePath()).GetString("COIN"), "13");
  }
};

TEST_F(SaveFileTest, MemoryNameGivesAStoreWithoutAFile) {
  auto store = OpenSave(":memory:", "lakeside", log).store;
  ASSERT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
  store->SetInt("x", 1);
  store->Save();
  EXPECT_EQ(store->GetInt("x"), 1);
  // Taken as a path, the name would have made a file in the working directory, not in temp.
  EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

TEST_F(SaveFileTest, OpensAnExistingSave) {
  {
    SqliteStore store(SavePath());
    store.SetInt("START_GAME", 1);
    store.Save();
  }
  // The store that wrote the save is closed by now. Opening a sound save reports no move and logs
  // no error.
  OpenedSave opened = OpenSave(SavePath(), "lakeside", log, clock);
  EXPECT_EQ(opened.store->GetInt("START_GAME"), 1);
  EXPECT_FALSE(opened.movedAsideTo);
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SaveFileTest, GarbageFileIsMovedAsideIntactAndAFreshSaveStarts) {
  const std::string bytes = Garbage();
  WriteFile(SavePath(), bytes);
  // Companions of the unreadable database must leave with it, or the fresh save would start beside
  // another file's log.
  WriteFile(temp / "save.db-wal", "old log");
  WriteFile(temp / "save.db-shm", "old shm");
  std::string err;
  auto store = OpenCapturingStderr(err);

  EXPECT_TRUE(ReadFile(aside) == bytes) << "the unreadable file must keep its bytes";
  EXPECT_EQ(keptAs, aside);
  EXPECT_EQ(ReadFile(temp / "save.db.unreadable-20261223-104500-wal"), "old log");
  // The -shm file is only SQLite's index of the log, rebuilt from it whenever it is opened.
  EXPECT_TRUE(std::filesystem::exists(temp / "save.db.unreadable-20261223-104500-shm"));
  ASSERT_EQ(capture.Count(LogLevel::Error), 1);
  const std::string& line = capture.lines()[0].text;
  EXPECT_NE(line.find(SavePath().string()), std::string::npos) << line;
  EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
  // Searching from the newline checks that the message starts on a line of its own.
  EXPECT_NE(err.find("\nlakeside: the save file"), std::string::npos)
      << "the program's name leads: " << err;
  EXPECT_NE(err.find("\"" + SavePath().string() + "\""), std::string::npos) << err;
  EXPECT_NE(err.find("\"" + aside.string() + "\""), std::string::npos) << err;
  ExpectFreshWorkingSave(*store);
}

TEST_F(SaveFileTest, NeverReplacesAnEarlierUnreadableCopy) {
  // Occupies the name this clock reading leads to, so the move has to settle on the one ending in
  // -2.
  WriteFile(aside, "first copy");
  WriteFile(SavePath(), Garbage());
  std::string err;
  auto store = OpenCapturingStderr(err);
  EXPECT_EQ(ReadFile(aside), "first copy");
  EXPECT_TRUE(ReadFile(temp / "save.db.unreadable-20261223-104500-2") == Garbage());
  EXPECT_EQ(keptAs, temp / "save.db.unreadable-20261223-104500-2");
  ExpectFreshWorkingSave(*store);
}

// Databases that SQLite opens but that are no save of this game.
struct UnusableCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* sql;
};

class UnusableDatabase : public SaveFileTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableDatabase, IsMovedAsideUnchanged) {
  {
    // Closed at the end of this block, so the bytes read next are the finished file.
    SqliteDatabase database(SavePath().string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Execute(GetParam().sql);
  }
  const std::string bytes = ReadFile(SavePath());
  std::string err;
  auto store = OpenCapturingStderr(err);
  EXPECT_TRUE(ReadFile(aside) == bytes) << "the unreadable file must keep its bytes";
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  ExpectFreshWorkingSave(*store);
}

// The cases go from plainly foreign to nearly right. The last one has its flaw in a row, not in
// the table's shape: SQLite keeps 'lots' as text in an INTEGER column because it cannot be
// converted.
INSTANTIATE_TEST_SUITE_P(
    Shapes, UnusableDatabase,
    ::testing::Values(
        UnusableCase{"AnotherProgram", "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)"},
        UnusableCase{"UnknownVersion", "PRAGMA user_version = 7"},
        UnusableCase{"OtherColumns",
                     "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT);"
                     "PRAGMA user_version = 1"},
        UnusableCase{"NoTable", "PRAGMA user_version = 1"},
        UnusableCase{"IntegerHoldingText",
                     "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                     " ivalue INTEGER, fvalue REAL, tvalue TEXT) WITHOUT ROWID;"
                     "INSERT INTO settings VALUES('COIN', 0, 'lots', NULL, NULL);"
                     "PRAGMA user_version = 1"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SaveFileTest, DamagedPagesAreMovedAside) {
  {
    SqliteStore store(SavePath());
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(50, 'v'));
    store.Save();
  }  // closing folds the log into the file
  std::string bytes = ReadFile(SavePath());
  ASSERT_GT(bytes.size(), 4u * 4096u);
  // Overwrites bytes 4112 to 12287 and leaves the first 4096, with the database header, intact, so
  // the file still looks like a database at its start. The values wrap at 256: the first is 4112 *
  // 7 = 28784, stored as 112. The size check above keeps the loop inside the file.
  for (std::size_t i = 4096 + 16; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
  WriteFile(SavePath(), bytes);
  std::string err;
  auto store = OpenCapturingStderr(err);
  EXPECT_TRUE(ReadFile(aside) == bytes) << "the unreadable file must keep its bytes";
  ExpectFreshWorkingSave(*store);
}

TEST_F(SaveFileTest, PathThatCannotBeCreatedIsAnErrorNamingIt) {
  WriteFile(temp / "blocker", "a file where a folder should be");
  // The parent is a regular file, so no folder or save can be made beneath it.
  const auto path = temp / "blocker" / "save.db";
  try {
    OpenSave(path, "lakeside", log, clock);
    FAIL() << "no error";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_EQ(ReadFile(temp / "blocker"), "a file where a folder should be");
}

TEST_F(SaveFileTest, ReadOnlyFolderIsAnErrorNotAMove) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const auto folder = temp / "locked";
  std::filesystem::create_directory(folder);
  // Read and execute allow listing and entering the folder, but not creating or renaming anything
  // in it.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_THROW(OpenSave(folder / "save.db", "lakeside", log, clock), StoreError);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// An absolute data folder wins. An empty or relative one is ignored in favour of .local/share
// under the home folder, and with neither there is nothing to build on, which is an error.
TEST(DefaultSavePath, FollowsTheDataHomeRules) {
  EXPECT_EQ(DefaultSavePath("lakeside", "/data", "/home/p"), "/data/lakeside/save.db");
  EXPECT_EQ(DefaultSavePath("other", "/data", "/home/p"), "/data/other/save.db");
  EXPECT_EQ(DefaultSavePath("lakeside", "", "/home/p"), "/home/p/.local/share/lakeside/save.db");
  EXPECT_EQ(DefaultSavePath("lakeside", "relative/dir", "/home/p"),
            "/home/p/.local/share/lakeside/save.db");
  EXPECT_THROW(DefaultSavePath("lakeside", "", ""), StoreError);
  EXPECT_EQ(DefaultSavePath("lakeside").filename(), "save.db");
}

}  // namespace
}  // namespace eng
