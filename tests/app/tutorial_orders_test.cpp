// The tutorial played in the orders a player may take besides the one its hand shows, each on a
// fresh game through the runner's finger: every order reaches the step after it, and none leaves
// the player without a control to use.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "app/game_session.hpp"
#include "app/script_runner.hpp"

namespace {

// The restaurant open and the tutorial at the board's first step, as the card to the board
// leaves it.
constexpr const char* kAtTheBoard =
    "set RESTAURANT_OPEN int 1\nset START_GAME int 1\nset FishingAreaI_1 int 1\n"
    "set TutorialStep int 2\nstart Restaurant\nwait 0.5\n";

// Boxes until the level rises: each box the hand shows, each piece it carries.
constexpr const char* kPiecesToTheLevel =
    "until 12 key RESTAURANT_LEVEL 1 : drag Pointer_5:TutorialPointer.target "
    "Pointer_5:TutorialPointer.dragTo ; wait 1.1\n"
    "wait 3\n"
    "expect key RESTAURANT_LEVEL 1\n"
    "expect key TutorialStep 6\n"
    "expect Pointer_6 active true\n";

struct Order {
  const char* name;
  std::string script;
};

const Order kOrders[] = {
    {"a pond's popup opened at the first step: the hand shows its close button, then goes on",
     "start\nwait 2.7\n"
     "tap FishingAreaI_2\nwait 0.2\n"
     "expect Pointer_0 active true\n"
     "expect Pointer_0:TutorialPointer.target text X\n"
     "tap Pointer_0:TutorialPointer.target\nwait 0.2\n"
     "expect Pointer_0:TutorialPointer.target value FishingAreaI_1\n"},
    {"the restaurant visited before its bar is full: the way back to the ponds stays",
     "start Restaurant\nwait 1\n"
     "expect PondButton active true\n"
     "tap PondButton\nwait 0.5\n"
     "expect FishingAreaI_1 active true\n"},
    {"the first piece put on another family's track and on another board slot",
     std::string(kAtTheBoard) +
         "tap Pointer_2:TutorialPointer.target\nwait 2.5\n"
         "drag Slot_7 Track_Refrigerator\nwait 0.5\n"
         "expect key TutorialStep 3\n"
         "expect Slot_7 text Table 0\n"
         "drag Slot_7 Slot_0\nwait 0.5\n"
         "expect Pointer_3:TutorialPointer.target value MergeBoard/Slot_0\n"
         "drag Pointer_3:TutorialPointer.target Pointer_3:TutorialPointer.dragTo\nwait 0.5\n"
         "expect key TutorialStep 4\n"},
    {"both boxes opened before the restaurant opens: the countdown's boxes lead on",
     std::string("set START_GAME int 1\nset FishingAreaI_1 int 1\n"
                 "start Restaurant\nwait 0.5\n"
                 "tap Box\nwait 2.5\ntap Box\nwait 2.5\n"
                 "expect *:TimerBox.caunterBoxText text 0/3\n"
                 "expect key TutorialStep\n"
                 // Back with the opening bar full.
                 "set OpenRestaurantProgress text 1000\nrestart\nwait 1.5\n") +
         "tap Pointer_0:TutorialPointer.target\nwait 1.6\n"
         "tap Pointer_1:TutorialPointer.target\nwait 1.2\n"
         "expect key TutorialStep 2\n"
         "until 200 Box active true : wait 1\n"
         "tap Pointer_2:TutorialPointer.target\nwait 2.5\n"
         "drag Pointer_3:TutorialPointer.target Pointer_3:TutorialPointer.dragTo\nwait 0.5\n"
         "expect key TutorialStep 4\n"
         "until 200 Box active true : wait 1\n"
         "tap Pointer_4:TutorialPointer.target\nwait 0.5\n"
         "expect key TutorialStep 5\n" +
         kPiecesToTheLevel},
    {"a box opened in the middle of the pieces: its pieces count as well",
     std::string(kAtTheBoard) +
         "tap Pointer_2:TutorialPointer.target\nwait 2.5\n"
         "drag Pointer_3:TutorialPointer.target Pointer_3:TutorialPointer.dragTo\nwait 2\n"
         "tap Pointer_4:TutorialPointer.target\nwait 2.5\n"
         "drag Pointer_5:TutorialPointer.target Pointer_5:TutorialPointer.dragTo\nwait 1.1\n"
         "until 200 Box active true : wait 1\n"
         "tap Box\nwait 2.5\n"
         "expect key TutorialStep 5\n" +
         kPiecesToTheLevel},
};

// Names the order in the test's output instead of its bytes.
void PrintTo(const Order& order, std::ostream* out) {
  *out << order.name;
}

class TutorialOrderTest : public ::testing::TestWithParam<Order> {};

TEST_P(TutorialOrderTest, ReachesItsNextStep) {
  auto clock =
      std::make_shared<eng::ManualClock>(eng::TimePoint{std::chrono::seconds(1'800'000'000)});
  app::SessionSettings settings;
  settings.store = std::make_shared<eng::MemoryStore>();
  settings.clock = clock;
  settings.logLevel = eng::LogLevel::Error;
  app::GameSession session(std::move(settings));
  std::ostringstream out, err;
  app::ScriptRunner runner(session, *clock, 1.0 / 60.0, "Pond", out, err, {});
  std::istringstream script(GetParam().script);
  EXPECT_EQ(runner.Run(script, "order"), 0) << GetParam().name << "\n" << err.str();
}

std::string OrderName(const ::testing::TestParamInfo<Order>& order) {
  return "Order" + std::to_string(order.index);
}

INSTANTIATE_TEST_SUITE_P(Orders, TutorialOrderTest, ::testing::ValuesIn(kOrders), OrderName);

}  // namespace
