// The merge board on a save edited by hand: any 32-bit value under a key the board counts with
// must load and play on without a count overflowing (the sanitised build stops at the first).

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "game/merge/box_merge_controller.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/timer_box.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/scene_names.hpp"

namespace {

// One edited save: the settings key to overwrite and the integer stored under it.
struct StoredCase {
  const char* key;
  int value;
};

class MergeStoredExtremesTest : public ::testing::TestWithParam<StoredCase> {
 protected:
  // Steps by 0.25 s until s seconds of world time have passed. The 1e-9 taken off keeps rounding
  // in the summed time from adding one step more: Seconds(0.25) is one step, Seconds(200) is 800.
  void Seconds(double s) {
    const double end = world_->time() + s - 1e-9;
    while (world_->time() < end) world_->Step(0.25f);
  }
  std::shared_ptr<eng::SettingsStore> store_ = std::make_shared<eng::MemoryStore>();
  std::shared_ptr<eng::ManualClock> clock_ =
      std::make_shared<eng::ManualClock>(eng::ParseTime("2026-12-18 10:00:00"));
  // Stays empty until the test has filled the store, so the world never starts on an unedited
  // save.
  std::unique_ptr<eng::World> world_;
};

TEST_P(MergeStoredExtremesTest, TheBoardLoadsAndPlaysWithoutOverflow) {
  // An open restaurant with a level: both countdowns count, and time away earns boxes.
  store_->SetInt("RESTAURANT_OPEN", 1);
  store_->SetInt("RESTAURANT_LEVEL", 1);
  store_->SetInt("TimerStateMerge", 1);
  store_->SetFloat("TimerValueMerge", 1);
  store_->SetString("LastTimeMerge", eng::FormatTime(clock_->LocalNow() - std::chrono::hours(1)));
  // Must come before the world is built and the scene loaded, or the load would not meet the
  // extreme value.
  store_->SetInt(GetParam().key, GetParam().value);
  world_ = std::make_unique<eng::World>(eng::World::Options{store_, clock_, 3});
  game::RegisterGameScenes(*world_);
  world_->LoadScene(game::kRestaurantScene);
  Seconds(0.25);

  game::GameController& board = *game::GameController::instance();
  auto* box = world_->FindObjectOfType<game::BoxMergeController>();
  if (box) world_->GuardContext("open a box", [box] { box->OpenBox(); });
  world_->GuardContext("test generator", [&board] { board.GenerateFiveRandomItemsTest(); });
  world_->GuardContext("track", [&board] { board.slotsScroll.front()->CreateScrollSlot(1); });
  Seconds(200);  // past a whole countdown
  world_->SendApplicationPause(true);
  world_->SendApplicationQuit();
  // Read after the pause and the quit, so the bounds hold for what the save is left with. A stored
  // INT_MAX or INT_MIN must have been replaced by a count in 0..3 by then.
  EXPECT_GE(store_->GetInt("CaunterBoxMerge"), 0);
  EXPECT_LE(store_->GetInt("CaunterBoxMerge"), 3);
}

// Two keys times two extremes give four cases. The suffix comes from the sign, which keeps the
// names unique, as in CaunterBoxMerge_Highest; the keys may hold only letters, digits and
// underscores, since gtest allows nothing else in a case name.
INSTANTIATE_TEST_SUITE_P(HandEditedSaves, MergeStoredExtremesTest, ::testing::ValuesIn([] {
                           std::vector<StoredCase> cases;
                           for (const char* key : {"CaunterBoxMerge", "Table_RESTAURANT_LEVEL"}) {
                             cases.push_back({key, INT_MAX});
                             cases.push_back({key, INT_MIN});
                           }
                           return cases;
                         }()),
                         [](const auto& test) {
                           return std::string(test.param.key) +
                                  (test.param.value < 0 ? "_Lowest" : "_Highest");
                         });

}  // namespace
