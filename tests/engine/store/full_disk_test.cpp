// A disk that fills up: the game plays on from its memory, says why saves fail, tries again at
// every save, and the last good save stays readable throughout.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/store/sqlite_database.hpp"
#include "engine/store/sqlite_store.hpp"
#include "tests/support/full_disk_vfs.hpp"
#include "tests/support/temp_folder.hpp"

namespace eng {
namespace {

class FullDiskTest : public lk_test::TempFolderTest {
 protected:
  std::filesystem::path SavePath() const { return temp / "save.db"; }
  // What another reader finds in the file: the integrity check, then COIN.
  std::string FromOutside() const {
    SqliteDatabase outside(SavePath().string(), SQLITE_OPEN_READONLY);
    SqliteStatement check = outside.Prepare("PRAGMA integrity_check");
    EXPECT_TRUE(check.Step());
    const std::string verdict(check.ColumnText(0));
    SqliteStatement coin = outside.Prepare("SELECT tvalue FROM settings WHERE key = 'COIN'");
    return verdict + " " + (coin.Step() ? std::string(coin.ColumnText(0)) : "<none>");
  }
  void WriteSave(const std::string& coins) {
    SqliteStore store(SavePath());
    store.SetString("COIN", coins);
    ASSERT_TRUE(store.Save());
  }
  lk_test::FullDiskVfs disk;
};

TEST_F(FullDiskTest, TheGamePlaysOnSaysSoOnceAndSavesEverythingWhenRoomComesBack) {
  auto store = std::make_shared<SqliteStore>(SavePath());
  World::Options options;
  options.store = store;
  World world(options);
  LogCapture log(world.log());
  store->SetString("COIN", "13");
  ASSERT_TRUE(store->Save());

  disk.SetRoom(0);
  for (int i = 0; i < 50; ++i) {
    store->SetString("COIN", std::to_string(100 + i));
    store->SetString("big" + std::to_string(i), std::string(2000, 'x'));
    EXPECT_FALSE(store->Save());
  }
  ASSERT_TRUE(store->saveFailure());
  EXPECT_TRUE(store->saveFailure()->diskFull);
  EXPECT_NE(store->saveFailure()->reason.find(SavePath().string()), std::string::npos);
  EXPECT_EQ(store->GetString("COIN"), "149") << "the game reads what it wrote";
  EXPECT_EQ(FromOutside(), "ok 13") << "the last good save stays readable";
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << "fifty failed saves, one line";
  EXPECT_TRUE(log.ContainsSubstring("progress is not being saved"));

  disk.SetRoom(std::nullopt);
  store->SetInt("after", 1);
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->saveFailure());
  EXPECT_TRUE(log.ContainsSubstring("saving works again"));
  EXPECT_EQ(FromOutside(), "ok 149");
  EXPECT_EQ(SqliteStore(temp / "save.db").GetString("big49"), std::string(2000, 'x'));
}

TEST_F(FullDiskTest, AStartOnAFullDiskPlaysFromTheSaveAndSavesOnceThereIsRoom) {
  WriteSave("12345");  // closed: its log and index are folded in and gone
  disk.SetRoom(0);
  {
    SqliteStore store(SavePath());
    EXPECT_EQ(store.GetString("COIN"), "12345");
    ASSERT_TRUE(store.saveFailure()) << "it cannot write, and says so before anything tries";
    EXPECT_TRUE(store.saveFailure()->diskFull);
    store.SetString("COIN", "99");
    EXPECT_FALSE(store.Save());
    disk.SetRoom(std::nullopt);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.saveFailure());
  }
  EXPECT_EQ(FromOutside(), "ok 99");
}

TEST_F(FullDiskTest, ANewSaveOnAFullDiskPlaysInMemoryAndBecomesASaveWhenRoomComes) {
  disk.SetRoom(0);
  {
    SqliteStore store(SavePath());
    EXPECT_TRUE(store.All().empty());
    ASSERT_TRUE(store.saveFailure());
    store.SetString("COIN", "13");
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save()) << "again: still no room, still pending";
    disk.SetRoom(std::nullopt);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_EQ(FromOutside(), "ok 13");
  EXPECT_EQ(SqliteStore(SavePath()).GetString("COIN"), "13");
}

TEST_F(FullDiskTest, RoomForSomeWritesButNotAllKeepsTheFileWhole) {
  WriteSave("1");
  auto store = std::make_unique<SqliteStore>(SavePath());
  // Enough for some commits, then none: wherever the room ends, the file stays consistent.
  disk.SetRoom(40 * 1024);
  int saved = 0;
  for (int i = 0; i < 200; ++i) {
    store->SetString("COIN", std::to_string(i));
    store->SetString("pad" + std::to_string(i), std::string(900, 'p'));
    if (!store->Save()) break;
    saved = i;
  }
  ASSERT_TRUE(store->saveFailure()) << "the room should have run out";
  EXPECT_EQ(FromOutside(), "ok " + std::to_string(saved));
  store.reset();  // closing on a full disk cannot fold the log in; nothing is lost
  disk.SetRoom(std::nullopt);
  EXPECT_EQ(FromOutside(), "ok " + std::to_string(saved));
}

}  // namespace
}  // namespace eng
