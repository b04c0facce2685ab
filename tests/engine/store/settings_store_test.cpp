/*
 * Checks what SettingsStore does on top of its backends: typed reads with defaults, pending writes
 * merged by key, and failed saves that are tried again. A recording backend overrides Commit,
 * which Save reaches when something is pending, and keeps each batch or throws on request.
 * Describe turns a batch into one line of text, so a single comparison states all that a save
 * handed over. Tests that only read values back use MemoryStore, and the last one covers the text
 * form of values.
 */
#include "engine/store/settings_store.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/store_error.hpp"

namespace eng {
namespace {

// Records what each Save() hands to the backend, and can be told to fail.
class RecordingStore final : public SettingsStore {
 public:
  // One batch as handed over. With clearAll set, what was stored earlier goes first and the
  // changes apply to an empty store.
  struct Committed {
    bool clearAll;
    std::vector<Change> changes;
  };
  // Holds successful batches only, while attempts also counts the ones that threw.
  std::vector<Committed> commits;
  // Counts down by one at each failing Commit. At zero, commits succeed again.
  int failuresToCome = 0;
  int attempts = 0;

 protected:
  void Commit(bool clearAll, const std::vector<Change>& changes) override {
    ++attempts;
    if (failuresToCome > 0) {
      --failuresToCome;
      // Thrown before anything is recorded, as a backend that wrote nothing would do. The final
      // true marks the disk as full and comes back as diskFull in the reported failure.
      throw SaveWriteError("cannot save to \"save.db\": database or disk is full", true);
    }
    // Copies the changes, because the store may reuse its entries once Commit returns.
    commits.push_back({clearAll, changes});
  }
};

std::string Describe(const RecordingStore::Committed& commit) {
  std::string text = commit.clearAll ? "clear;" : "";
  for (const auto& change : commit.changes) {
    // A change without a value is a deletion. Setting a to 2 and deleting b reads as
    // "a=2;b=<deleted>;".
    text += change.key + "=" + (change.value ? StoredValueText(*change.value) : "<deleted>") + ";";
  }
  return text;
}

// A warm store reuses the entries and texts of saved writes for the next ones: each save must
// still hand over exactly the writes since the last, with their kinds and values.
TEST(SettingsStore, EachSaveTellsOnlyItsOwnWritesWhileTheStoreReusesItsEntries) {
  RecordingStore store;
  const std::string longText(60, '7');
  store.SetString("a_key_longer_than_a_short_string", longText);
  store.SetInt("b", 1);
  store.SetString("c", "text");
  ASSERT_TRUE(store.Save());
  store.SetInt("c", 4);  // a text becomes a number
  store.SetString("d_another_long_key_for_the_entry", "short");
  ASSERT_TRUE(store.Save());
  store.DeleteKey("b");
  store.SetString("c", longText);
  store.SetFloat("e", 0.5f);
  store.SetString("f", "x");
  ASSERT_TRUE(store.Save());
  // Nothing is pending, so this succeeds without reaching Commit: five saves in this test leave
  // four batches.
  ASSERT_TRUE(store.Save()) << "nothing pending";
  // The value y never reaches the backend, but x did in the third batch, so the deletion still has
  // to be handed over.
  store.SetString("f", "y");
  store.DeleteKey("f");
  ASSERT_TRUE(store.Save());

  ASSERT_EQ(store.commits.size(), 4u);
  EXPECT_EQ(Describe(store.commits[0]),
            "a_key_longer_than_a_short_string=" + longText + ";b=1;c=text;");
  EXPECT_EQ(Describe(store.commits[1]), "c=4;d_another_long_key_for_the_entry=short;");
  EXPECT_EQ(Describe(store.commits[2]), "b=<deleted>;c=" + longText + ";e=0.5;f=x;");
  EXPECT_EQ(Describe(store.commits[3]), "f=<deleted>;");
  EXPECT_EQ(store.GetString("c"), longText);
  // The key exists but holds text, so an integer read gives the default.
  EXPECT_EQ(store.GetInt("c", -1), -1);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("f"));
}

TEST(SettingsStore, AbsentKeysAndKeysOfAnotherKindReadAsTheDefault) {
  MemoryStore store;
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_EQ(store.GetInt("missing", 13), 13);

  store.SetInt("int", 5);
  store.SetFloat("float", 2.5f);
  store.SetString("text", "13");
  // Nothing is converted between kinds: the integer 5 does not read as 5.0, nor the text "13" as
  // the number 13.
  EXPECT_EQ(store.GetFloat("int", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("int", "d"), "d");
  EXPECT_EQ(store.GetInt("float", 7), 7);
  EXPECT_EQ(store.GetString("float", "d"), "d");
  EXPECT_EQ(store.GetInt("text", 7), 7);
  EXPECT_EQ(store.GetFloat("text", 1.5f), 1.5f);
  EXPECT_EQ(store.GetInt("int", 7), 5);
  EXPECT_EQ(store.GetFloat("float"), 2.5f);
  EXPECT_EQ(store.GetString("text"), "13");

  // Keys are case-sensitive; writing replaces the value whatever its kind.
  EXPECT_FALSE(store.HasKey("INT"));
  store.SetString("int", "now text");
  EXPECT_EQ(store.GetInt("int", -1), -1);
  EXPECT_EQ(store.Get("int"), StoredValue{std::string("now text")});
}

TEST(SettingsStore, SaveHandsOverOnlyTheLastStateOfEachChangedKey) {
  RecordingStore store;
  store.Save();
  EXPECT_TRUE(store.commits.empty()) << "nothing pending, nothing to commit";

  store.SetInt("a", 1);
  store.SetInt("a", 2);
  store.SetString("b", "x");
  // Set and deleted between two saves, b is still handed over as a deletion. The key never-there
  // was not in the store at all, so it leaves no trace in the batch.
  store.DeleteKey("b");
  store.DeleteKey("never-there");
  EXPECT_TRUE(store.HasPendingWrites());
  store.Save();
  EXPECT_FALSE(store.HasPendingWrites());
  ASSERT_EQ(store.commits.size(), 1u);
  EXPECT_EQ(Describe(store.commits[0]), "a=2;b=<deleted>;");

  store.Save();
  EXPECT_EQ(store.commits.size(), 1u);

  store.DeleteKey("absent");
  EXPECT_FALSE(store.HasPendingWrites()) << "deleting an absent key changes nothing";

  // The key a was already saved, yet it gets no deletion of its own: the clear flag covers it, and
  // c is then written after the clear.
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
  store.SetFloat("c", 0.5f);
  store.Save();
  ASSERT_EQ(store.commits.size(), 2u);
  EXPECT_EQ(Describe(store.commits[1]), "clear;c=0.5;");
}

TEST(SettingsStore, FailedSavesKeepEveryWriteAndRetryAtEachSaveTellingOnlyTheChanges) {
  RecordingStore store;
  std::vector<std::string> told;
  // Called with the failure when saving breaks and with an empty optional when it works again.
  store.SetSaveReporter([&told](const std::optional<SaveFailure>& failure) {
    told.push_back(failure ? (failure->diskFull ? "full: " : "failed: ") + failure->reason
                           : "saving");
  });
  store.SetInt("coins", 10);
  // Drops the pending write of coins as well, so only the clear and what follows it may reach the
  // backend.
  store.DeleteAll();
  store.SetInt("gems", 3);
  store.failuresToCome = 2;
  EXPECT_FALSE(store.Save());
  // Written between two failed saves, it joins what is still pending instead of replacing it.
  store.SetInt("more", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.attempts, 2) << "every later save tries again";
  ASSERT_TRUE(store.saveFailure());
  EXPECT_TRUE(store.saveFailure()->diskFull);
  EXPECT_TRUE(store.HasPendingWrites());
  EXPECT_EQ(store.GetInt("gems"), 3) << "the game reads what it wrote";
  EXPECT_FALSE(store.HasKey("coins"));

  EXPECT_TRUE(store.Save());
  ASSERT_EQ(store.commits.size(), 1u);
  // The third attempt delivers in one batch what both failed saves had held back.
  EXPECT_EQ(Describe(store.commits[0]), "clear;gems=3;more=1;");
  EXPECT_FALSE(store.saveFailure());
  // Three attempts give two reports: the second failure has the same reason as the first and is
  // not told again.
  EXPECT_EQ(told, (std::vector<std::string>{
                      "full: cannot save to \"save.db\": database or disk is full", "saving"}));
  EXPECT_TRUE(store.Save()) << "nothing pending on a healthy store";
  // The last Save had nothing to write, so it did not count as an attempt.
  EXPECT_EQ(store.attempts, 3);
}

TEST(SettingsStore, AllListsTheCurrentValuesSortedByKey) {
  MemoryStore store;
  // Written before a, so the order checked below cannot be that of insertion.
  store.SetString("b", "2");
  store.SetInt("a", 1);
  store.SetFloat("c", 3.0f);
  store.DeleteKey("c");
  const auto all = store.All();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].first, "a");
  EXPECT_EQ(all[1].first, "b");
}

TEST(StoredValueText, NumbersInShortestFormTextsUnchanged) {
  EXPECT_EQ(StoredValueText(StoredValue{std::int32_t{42}}), "42");
  // The smallest value has no positive counterpart in 32 bits, so code that negates before
  // printing would overflow.
  EXPECT_EQ(StoredValueText(StoredValue{std::numeric_limits<std::int32_t>::min()}), "-2147483648");
  EXPECT_EQ(StoredValueText(StoredValue{0.1f}), "0.1");
  // Uses as many digits as it takes to read back the same float, and no more: eight here, one for
  // 0.1f.
  EXPECT_EQ(StoredValueText(StoredValue{1.0f / 3.0f}), "0.33333334");
  EXPECT_EQ(StoredValueText(StoredValue{-2.0f}), "-2");
  // The exponent form wins by length, 5 characters against the 11 of 10000000000.
  EXPECT_EQ(StoredValueText(StoredValue{1e10f}), "1e+10");
  // Leading spaces stay, and braces are not taken for format placeholders.
  EXPECT_EQ(StoredValueText(StoredValue{std::string(" 13 {}")}), " 13 {}");
}

}  // namespace
}  // namespace eng
