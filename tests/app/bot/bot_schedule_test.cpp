// The bot's day: a session every three hours while awake, the first an hour long, then the night.

#include "app/bot/bot_schedule.hpp"

#include <gtest/gtest.h>

namespace {

TEST(BotScheduleTest, SixSessionsADayAndTheNight) {
  const std::vector<app::Session> s = app::SessionsUntil(72 * 3600.0);
  ASSERT_EQ(s.size(), 18u);
  EXPECT_EQ(s[0].start, 0);
  EXPECT_EQ(s[0].end, 3600);  // the first session: an hour
  EXPECT_EQ(s[1].start, 3 * 3600);
  EXPECT_EQ(s[1].end, 3 * 3600 + 45 * 60);
  EXPECT_EQ(s[5].start, 15 * 3600);  // the last of the day, then the night
  EXPECT_EQ(s[6].start, 24 * 3600);
  EXPECT_EQ(s[6].end - s[6].start, 45 * 60);  // only the very first one is longer
}

TEST(BotScheduleTest, TheLastSessionIsCutAtTheEnd) {
  const std::vector<app::Session> s = app::SessionsUntil(3.5 * 3600);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[1].end, 3.5 * 3600);
  EXPECT_EQ(app::SessionsUntil(0.25 * 3600).front().end, 0.25 * 3600);
}

}  // namespace
