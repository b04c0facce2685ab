/*
 * Checks a key-value store kept in a SQLite file, mostly by writing through one store, closing it
 * and reading through a new one, so that a value has to reach the file to pass. Setters leave
 * their writes pending until Save commits them, and a failed save keeps them for the next one.
 * Some tests make a save fail from outside, with a second connection or a commit follower, and
 * then let it recover. Stores close at the end of a block or by reset, so the scopes matter.
 */
#include "engine/store/sqlite_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/store/sqlite_database.hpp"
#include "engine/store/store_error.hpp"
#include "tests/support/temp_folder.hpp"

namespace eng {
namespace {

class SqliteStoreTest : public lk_test::TempFolderTest {
 protected:
  std::filesystem::path SavePath() const { return temp / "save.db"; }
  std::unique_ptr<SqliteStore> Open() const { return std::make_unique<SqliteStore>(SavePath()); }
  // A second connection to the file, as another process would have.
  SqliteDatabase Outside() const {
    // The flags leave out SQLITE_OPEN_CREATE, so the file must already exist: call this only after
    // Open has made it.
    return SqliteDatabase(SavePath().string(), SQLITE_OPEN_READWRITE);
  }
};

TEST_F(SqliteStoreTest, SavedValuesOfEveryKindComeBackExactlyAfterReopening) {
  const float floats[] = {0.1f,
                          1.0f / 3.0f,
                          -1.5e-30f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity()};
  const std::string hostile = "'); DROP TABLE settings; --";
  // The length 10 is passed because a plain literal would end at the embedded NUL, leaving only
  // the three characters before it.
  const std::string texts[] = {"", "13", "Монеты 💰", std::string("nul\0inside", 10), hostile};
  {
    auto store = Open();
    store->SetInt("max", std::numeric_limits<std::int32_t>::max());
    store->SetInt("min", std::numeric_limits<std::int32_t>::min());
    // The bounds 6 and 5 in these loops repeat the array lengths by hand; change them, and the
    // final count, together with the arrays.
    for (int i = 0; i < 6; ++i) store->SetFloat("float" + std::to_string(i), floats[i]);
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("negative zero", -0.0f);
    for (int i = 0; i < 5; ++i) store->SetString("text" + std::to_string(i), texts[i]);
    store->SetString(hostile, "key is data");
    store->SetInt("Coin", 1);
    store->SetInt("COIN", 2);
    store->Save();
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<std::int32_t>::min());
  for (int i = 0; i < 6; ++i) {
    // Comparing bits demands the identical value. The fallback 9.0f is none of the stored values,
    // so a lost key cannot pass as a match.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("float" + std::to_string(i), 9.0f)),
              std::bit_cast<std::uint32_t>(floats[i]))
        << floats[i];
  }
  // NaN is unequal even to itself, so an equality check would fail on a correct value.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  // SQLite keeps -0.0 as 0.0: equal, though not the same bits.
  EXPECT_EQ(store->GetFloat("negative zero", 9.0f), 0.0f);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(store->GetString("text" + std::to_string(i)), texts[i]);
  EXPECT_EQ(store->GetString(hostile), "key is data");
  EXPECT_EQ(store->GetInt("Coin"), 1);
  EXPECT_EQ(store->GetInt("COIN"), 2);
  // The 2 limits, 6 floats, NaN and negative zero, 5 texts, the hostile key and 2 spellings of
  // coin: 2 + 6 + 2 + 5 + 1 + 2 = 18. Merging the two spellings would give 17.
  EXPECT_EQ(store->All().size(), 18u);
}

TEST_F(SqliteStoreTest, OnlySavedWritesReachTheFile) {
  {
    auto store = Open();
    store->SetInt("saved", 1);
    store->SetString("kind", "int later");
    store->SetInt("doomed", 1);
    store->Save();
    // Both writes are still pending when the block ends. Destroying the store does not save them,
    // so the next one reads 1, not 99.
    store->SetInt("unsaved", 2);
    store->SetInt("saved", 99);
  }
  {
    auto store = Open();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
    EXPECT_FALSE(store->HasPendingWrites());
    // The key held a string until now. The int replaces it, so after the save a string read
    // returns its fallback.
    store->SetInt("kind", 5);
    store->DeleteKey("doomed");
    store->Save();
  }
  {
    auto store = Open();
    EXPECT_EQ(store->GetInt("kind"), 5);
    EXPECT_EQ(store->GetString("kind", "none"), "none");
    EXPECT_FALSE(store->HasKey("doomed"));
    // The wipe and the write after it share one save and must apply in that order; the other way
    // round the new key would be lost too.
    store->DeleteAll();
    store->SetInt("after", 3);
    store->Save();
  }
  auto store = Open();
  ASSERT_EQ(store->All().size(), 1u);
  EXPECT_EQ(store->GetInt("after"), 3);
}

TEST_F(SqliteStoreTest, UsesWriteAheadLogging) {
  auto store = Open();
  store->SetInt("a", 1);
  store->Save();
  // The store stays open during these checks because SQLite removes the -wal file when the last
  // connection closes cleanly.
  SqliteDatabase outside = Outside();
  SqliteStatement mode = outside.Prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode.Step());
  EXPECT_EQ(mode.ColumnText(0), "wal");
  EXPECT_TRUE(std::filesystem::exists(temp / "save.db-wal"));
}

TEST_F(SqliteStoreTest, FailedCommitRollsBackEverythingAndKeepsTheWritesPending) {
  auto store = Open();
  store->SetInt("before", 1);
  store->Save();
  // A trigger refuses one key, so the commit fails after other rows were already written.
  Outside().Execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'poison' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  store->SetInt("first", 2);
  store->DeleteKey("before");
  store->SetInt("poison", 3);
  EXPECT_FALSE(store->Save()) << "the commit should fail";
  ASSERT_TRUE(store->saveFailure());
  const std::string& reason = store->saveFailure()->reason;
  EXPECT_NE(reason.find("refused"), std::string::npos) << reason;
  EXPECT_NE(reason.find(SavePath().string()), std::string::npos) << reason;
  EXPECT_FALSE(store->saveFailure()->diskFull);
  EXPECT_TRUE(store->HasPendingWrites());
  EXPECT_EQ(store->GetInt("first"), 2) << "the game plays on with what it wrote";
  {
    // A second store is needed to see what the file holds, since the first one answers with its
    // pending writes.
    auto fromFile = Open();
    EXPECT_EQ(fromFile->GetInt("before"), 1) << "the delete must have been rolled back";
    EXPECT_FALSE(fromFile->HasKey("first"));
  }
  Outside().Execute("DROP TRIGGER refuse");
  // No setter is called again: this save succeeds with the writes kept from the failed one, the
  // delete included.
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->HasPendingWrites());
  EXPECT_FALSE(store->saveFailure());
  auto fromFile = Open();
  EXPECT_FALSE(fromFile->HasKey("before"));
  EXPECT_EQ(fromFile->GetInt("first"), 2);
  EXPECT_EQ(fromFile->GetInt("poison"), 3);
}

TEST_F(SqliteStoreTest, CreatesMissingFolders) {
  const auto path = temp / "a" / "b" / "save.db";
  {
    SqliteStore store(path);
    store.SetInt("x", 1);
    store.Save();
  }
  EXPECT_EQ(SqliteStore(path).GetInt("x"), 1);
}

// A follower stands for the browser's copy of the file: while it cannot keep the copy the save
// counts as failed (the banner shows, nothing pending is dropped), and the next save after it
// recovers succeeds.
TEST_F(SqliteStoreTest, AFollowerThatCannotKeepTheCopyFailsTheSaveUntilItCan) {
  // Answers each commit with whatever failure the test has put in it, or with none, and counts the
  // calls.
  struct Follower : CommitFollower {
    std::optional<SaveFailure> failure;
    int commits = 0;
    std::optional<SaveFailure> FollowCommit() override {
      ++commits;
      return failure;
    }
  };
  auto follower = std::make_shared<Follower>();
  follower->failure = SaveFailure{"the browser keeps no copy", true};
  auto store = Open();
  store->SetCommitFollower(follower);
  store->SetInt("coins", 5);
  EXPECT_FALSE(store->Save());
  ASSERT_TRUE(store->saveFailure());
  EXPECT_TRUE(store->saveFailure()->diskFull);
  EXPECT_EQ(store->saveFailure()->reason, "the browser keeps no copy");
  EXPECT_TRUE(store->HasPendingWrites());
  EXPECT_EQ(store->GetInt("coins"), 5);

  follower->failure.reset();
  store->SetInt("gems", 2);
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->saveFailure());
  EXPECT_FALSE(store->HasPendingWrites());
  // One call for each Save: the failed save had reached the follower too.
  EXPECT_EQ(follower->commits, 2);
  store.reset();
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("coins"), 5);
  EXPECT_EQ(reopened->GetInt("gems"), 2);
}

// The copy can be lost after a save that went well (the browser refuses the write later): the
// failure shows at once, and goes only when the copy is kept again and nothing is pending.
TEST_F(SqliteStoreTest, AFollowerFailureBetweenCommitsShowsUntilTheCopyIsKept) {
  auto store = Open();
  store->SetInt("coins", 5);
  ASSERT_TRUE(store->Save());
  store->SetFollowerFailure(SaveFailure{"the browser refused", true});
  ASSERT_TRUE(store->saveFailure());
  EXPECT_FALSE(store->Save());  // nothing pending, and still failing
  // The write has to come before the failure is cleared; with nothing pending, clearing would end
  // the failure at once.
  store->SetInt("coins", 6);
  store->SetFollowerFailure(std::nullopt);
  EXPECT_TRUE(store->saveFailure()) << "a pending write keeps the failure until it is saved";
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->saveFailure());
}

}  // namespace
}  // namespace eng
