/*
 * Lists the sessions day by day from the fixed pattern, cutting the last one short at the limit.
 */
#include "app/bot/bot_schedule.hpp"

#include <algorithm>

namespace app {

std::vector<Session> SessionsUntil(double until) {
  std::vector<Session> sessions;
  for (int day = 0;; ++day) {
    for (int i = 0; i < kSessionsADay; ++i) {
      const double start = day * 24 * 3600.0 + i * kSessionEvery;
      // The endless day loop ends here; a limit of four hours gives 0 to 1 h and 3 h to 3 h 45
      // min.
      if (start >= until) return sessions;
      const double length = day == 0 && i == 0 ? kFirstSessionLength : kSessionLength;
      sessions.push_back({start, std::min(start + length, until)});
    }
  }
}

}  // namespace app
