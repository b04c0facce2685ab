/*
 * Checks that ManualClock moves only on request and that local time is UTC plus an offset, given
 * by hand or taken from the TZ environment variable.
 */
#include "engine/data/clock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace eng {
namespace {

using namespace std::chrono_literals;

TEST(ManualClock, MovesOnlyWhenTold) {
  const TimePoint start{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18}};
  ManualClock clock(start, 2h);
  EXPECT_EQ(clock.UtcNow(), start);
  EXPECT_EQ(clock.LocalNow(), start + 2h);
  clock.AdvanceSeconds(1.5);
  EXPECT_EQ(clock.UtcNow(), start + 1500ms);
  // 1.4 microseconds becomes 1, bringing the total to 1500001, which the negative Advance then
  // takes back exactly.
  clock.AdvanceSeconds(0.0000014);  // rounds to the nearest microsecond
  EXPECT_EQ(clock.UtcNow(), start + 1500001us);
  clock.Advance(-1500001us);
  EXPECT_EQ(clock.UtcNow(), start);
  // Set moves UTC and keeps the offset: 24 + 2 = 26 hours.
  clock.Set(start + 24h);
  EXPECT_EQ(clock.LocalNow(), start + 26h);
}

// Sets TZ for one test and puts the old value back.
class ZoneOverride {
 public:
  explicit ZoneOverride(const char* zone) {
    // Copied into a string because setenv may invalidate the pointer from getenv. An empty
    // optional records that TZ was unset, so the destructor removes it again.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneOverride() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemClock, LocalTimeAddsTheZoneOffset) {
  const ZoneOverride zone("LKT-03:30");  // POSIX zones count west as positive: this is UTC+3:30
  const SystemClock clock;
  const auto offset = clock.LocalNow() - clock.UtcNow();
  // The two readings are taken moments apart, hence the tolerance around 12600 seconds. The manual
  // clock stands still, so its offset can be compared exactly.
  EXPECT_NEAR(std::chrono::duration<double>(offset).count(), 3.5 * 3600, 1.0);
  const ManualClock manual = ManualClock::StartingNow();
  EXPECT_EQ(manual.LocalNow() - manual.UtcNow(), 3h + 30min);
  EXPECT_NEAR(std::chrono::duration<double>(manual.UtcNow() - clock.UtcNow()).count(), 0, 5.0);
}

}  // namespace
}  // namespace eng
