/*
 * Verifies that the content reader accepts the shipped merge data and rejects damaged copies with
 * a message that names the exact place. The fixture copies the data into a temporary folder and
 * points its world there, so edits never reach the shipped files. Each damaged case goes through
 * the same round: read a file, edit the JSON, write it, collect the error and restore the
 * original.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/world.hpp"
#include "engine/data/json.hpp"
#include "game/content/content_files.hpp"
#include "game/merge/merge_content.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content that one test may break.
class MergeContentTest : public ::testing::Test {
 protected:
  MergeContentTest() {
    fs::copy(LK_CONTENT_DIR "/merge", folder_.path() / "merge", fs::copy_options::recursive);
    // Copying single files does not create their folder, so it has to exist before the loop.
    fs::create_directories(folder_.path() / "art");
    for (const auto& entry : fs::directory_iterator(LK_CONTENT_DIR "/art")) {
      // The reader looks for a picture for each item level, so these have to be in the copy. Other
      // art is left out.
      if (entry.path().filename().string().starts_with("item_")) {
        fs::copy(entry.path(), folder_.path() / "art" / entry.path().filename());
      }
    }
    game::SetContentDir(world_, folder_.path());
  }

  eng::Json Read(const std::string& file) {
    std::ifstream in(folder_.path() / "merge" / file);
    // The empty second argument is the end-of-stream iterator, so the whole file is read, line
    // breaks included.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    return eng::ParseJson(text);
  }
  void Write(const std::string& file, const eng::Json& json) {
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the reader opens the file.
    std::ofstream(folder_.path() / "merge" / file) << json.dump(2);
  }
  // Returns an empty text when the content is valid. Only content errors are caught; any other
  // exception escapes and fails the test.
  std::string ErrorOf() {
    try {
      game::ReadMergeContent(world_);
    } catch (const game::ContentError& e) {
      return e.what();
    }
    return "";
  }

  // Declared before the world and so destroyed after it: the folder exists as long as the world
  // that reads from it.
  lk_test::TempFolder folder_;
  eng::World world_;
};

TEST_F(MergeContentTest, ShippedContentHasEightEqualFamiliesWithPictures) {
  const game::MergeContent content = game::ReadMergeContent(world_);
  ASSERT_EQ(content.families.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const auto& family = *content.families[static_cast<std::size_t>(i)];
    // Position, enum value and currentItemIndex must agree, because the merge board fixture picks
    // a family by its enum value.
    EXPECT_EQ(static_cast<int>(family.itemType), i);
    EXPECT_EQ(family.currentItemIndex, i);
    EXPECT_EQ(family.levelCount(), 10);
    // The first picture's name follows from the family's name in lower case: Door gives
    // item_door_00.
    EXPECT_EQ(
        family.items.front(), "item_" + [&] {
          std::string n(game::EnumName(family.itemType));
          for (char& c : n) c = static_cast<char>(std::tolower(c));
          return n;
        }() + "_00");
  }
  // The tutorial places its item on slot 7, so at least 8 slots are needed.
  EXPECT_GE(content.slotCount(), 8);
  EXPECT_EQ(content.maxLevelRestaurant, 5);
}

TEST_F(MergeContentTest, BrokenRulesNameFileRecordAndField) {
  struct Case {
    const char* file;
    // A plain function pointer is enough, because the edits capture nothing.
    void (*edit)(eng::Json&);
    const char* expected;  // the end of the message after the content folder
  };
  // Each edit breaks one rule. Where records clash, the later one is blamed: record 5 becomes
  // Door, and the message names record 6, which was Door already. One row of 5 columns gives 5
  // slots, too few for slot 7. The row count 1 << 33 does not fit an int and must be refused as
  // out of range, not cut down to a small number.
  const Case cases[] = {
      {"item_families.json", [](eng::Json& j) { j["families"][3]["items"].erase(9); },
       "merge/item_families.json: record 3, field items: needs 10 levels like the first family, "
       "has 9"},
      {"item_families.json", [](eng::Json& j) { j["families"][2]["itemType"] = "Sofa"; },
       "merge/item_families.json: record 2, field itemType: \"Sofa\" is not an item family"},
      {"item_families.json", [](eng::Json& j) { j["families"][5]["itemType"] = "Door"; },
       "merge/item_families.json: record 6, field itemType: family Door appears twice"},
      {"item_families.json", [](eng::Json& j) { j["families"][1]["currentItemIndex"] = 4; },
       "merge/item_families.json: record 1, field currentItemIndex: must be the record's own "
       "position 1, is 4"},
      {"item_families.json", [](eng::Json& j) { j["families"][0]["items"][4] = "item_nothing"; },
       "merge/item_families.json: record 0, field items[4]: no picture art/item_nothing.svg"},
      {"item_families.json", [](eng::Json& j) { j["families"][7]["scrollPosition"] = 1.5; },
       "merge/item_families.json: record 7, field scrollPosition: must lie in 0..1"},
      {"item_families.json", [](eng::Json& j) { j["families"].erase(7); },
       "merge/item_families.json: top level, field families: needs one record per item family "
       "(8), has 7"},
      {"board.json", [](eng::Json& j) { j["rows"] = 1; },
       "merge/board.json: board, field rows: columns x rows must give at least 8 slots (slot 7 "
       "is the tutorial's), gives 5"},
      {"restaurant_level.json", [](eng::Json& j) { j["maxLevelRestaurant"] = 6; },
       "merge/restaurant_level.json: restaurant, field maxLevelRestaurant: must lie in 1..5 (at "
       "most the last item level 9, and visitors pause 6 - level seconds), is 6"},
      // What the screen and the memory hold: 100,000 x 100,000 slots took 24 GB, 30 x 30 ran
      // off the screen.
      {"board.json", [](eng::Json& j) { j["columns"] = 100'000; },
       "merge/board.json: board, field columns: must lie in 1..5 (the slots that fit across the "
       "screen), is 100000"},
      {"board.json", [](eng::Json& j) { j["rows"] = 30; },
       "merge/board.json: board, field rows: must lie in 1..4 (the rows between the level bar and "
       "the box), is 30"},
      {"board.json", [](eng::Json& j) { j["rows"] = 1LL << 33; },
       "merge/board.json: board, field rows: must lie in -2147483648..2147483647"},
      {"item_families.json",
       [](eng::Json& j) {
         // Fills up with copies of the last picture, which exists, so the count of 51 is the only
         // thing wrong with the record.
         eng::Json& items = j["families"][0]["items"];
         while (items.size() < 51) items.push_back(items.back());
       },
       "merge/item_families.json: record 0, field items: needs 2 to 50 entries (one picture per "
       "level), has 51"},
  };
  for (const Case& c : cases) {
    eng::Json json = Read(c.file);
    // Kept apart because the edit changes `json` in place.
    const eng::Json original = json;
    c.edit(json);
    Write(c.file, json);
    const std::string message = ErrorOf();
    // The message starts with the temporary folder, whose name varies, so the fixed end and the
    // folder are compared separately.
    EXPECT_TRUE(message.ends_with(c.expected)) << message;
    EXPECT_TRUE(message.starts_with(folder_.path().string())) << message;
    // Without this, the next case would meet two broken rules and might report the wrong one.
    Write(c.file, original);
  }
  EXPECT_EQ(ErrorOf(), "") << "the restored files are valid again";
}

}  // namespace
