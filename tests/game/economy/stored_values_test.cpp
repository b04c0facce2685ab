// Every strict read of a stored text names its key when the text does not parse, so that the
// log line leads to the value.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/json_record.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/stored_amount.hpp"
#include "game/economy/stored_records.hpp"
#include "game/economy/stored_time.hpp"
#include "game/economy/utils_timer.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

// A float next to an amount inside a list lets the tests break a record both in its JSON syntax
// and in the type of a single nested field.
struct SavedTip {
  float x = 0;
  eng::BigAmount amount;
};
LK_JSON_RECORD(SavedTip, x, amount)
struct SavedTips {
  std::vector<SavedTip> tips;
};
LK_JSON_RECORD(SavedTips, tips)

struct StrictRead {
  // One read that has to fail: the text is put under the key, then the reader is called and its
  // error examined.
  const char* key;
  std::string text;
  std::function<void()> read;
  const char* says;  // in the message after the key
};

class StoredValuesTest : public testing_support::WorldTest {};

TEST_F(StoredValuesTest, AMalformedTextNamesItsKeyWhateverReadsIt) {
  // The "When" row holds a time in the shape the offline tests find under LastExitTime, yet
  // GetDateTime must refuse it. The two VISITORS_DATA and TIPS_POSITIONS_DATA rows differ in kind:
  // one is cut off JSON, the other is valid JSON with a text where the float x belongs.
  const std::vector<StrictRead> reads = {
      {"COIN", "12abc", [] { game::BankData::GetCoins(); }, "\"12abc\""},
      {"RESTAURANT_SUM_RPM", "", [] { game::ReadAmount("RESTAURANT_SUM_RPM", "0"); }, "\"\""},
      {"LastExitTime", "yesterday", [] { game::ReadStoredTime("LastExitTime"); }, "\"yesterday\""},
      {"When", "2026-12-18 01:13:01",
       [] { game::UtilsTimer::GetDateTime("When", eng::TimePoint{}); }, "\"2026-12-18 01:13:01\""},
      {"TIPS_POSITIONS_DATA", "{\"tips\":[",
       [] { game::ReadStoredRecord<SavedTips>("TIPS_POSITIONS_DATA"); }, "\"{\"tips\":[\": "},
      {"VISITORS_DATA", "{\"tips\":[{\"x\":\"left\"}]}",
       [] { game::ReadStoredRecord<SavedTips>("VISITORS_DATA"); }, "x"},
      {"COIN", std::string(5000, '9') + "x", [] { game::BankData::GetCoins(); }, "(5001 bytes)"},
  };
  for (const StrictRead& read : reads) {
    world().store().SetString(read.key, read.text);
    try {
      read.read();
      // Reached only if the read came back without throwing; the loop then still goes on to the
      // other rows.
      ADD_FAILURE() << read.key << ": \"" << read.text << "\" was read";
    } catch (const game::StoredValueError& error) {
      const std::string message = error.what();
      EXPECT_EQ(error.key(), read.key);
      EXPECT_NE(message.find(std::string("under \"") + read.key + "\""), std::string::npos)
          << message;
      EXPECT_NE(message.find(read.says), std::string::npos) << message;
      // The last row stores 5000 nines and an x, so the message has to give the length, 5001
      // bytes, in place of the whole text.
      EXPECT_LT(message.size(), 300u) << "a huge value is shortened";
    }
  }
}

// A missing key and an empty text both count as no record here, unlike ReadAmount above, for which
// an empty text under the key is an error even though it is given a default.
TEST_F(StoredValuesTest, ARecordReadsBackAndNothingSavedIsNoRecord) {
  EXPECT_FALSE(game::ReadStoredRecord<SavedTips>("TIPS_POSITIONS_DATA"));
  world().store().SetString("TIPS_POSITIONS_DATA", "");
  EXPECT_FALSE(game::ReadStoredRecord<SavedTips>("TIPS_POSITIONS_DATA"));
  world().store().SetString("TIPS_POSITIONS_DATA",
                            eng::RecordToJsonText(SavedTips{{{1.5f, eng::BigAmount(7)}}}));
  const auto tips = game::ReadStoredRecord<SavedTips>("TIPS_POSITIONS_DATA");
  // An assertion that ends the test, because the lines below dereference the result and index its
  // list.
  ASSERT_TRUE(tips);
  ASSERT_EQ(tips->tips.size(), 1u);
  EXPECT_EQ(tips->tips[0].amount, 7);
}

}  // namespace
