#include "app/frame_stats.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

void FrameStats::Add(double milliseconds) {
  times_[next_] = milliseconds;
  next_ = (next_ + 1) % kKept;
  count_ = std::min(count_ + 1, kKept);
}

FrameStats::Summary FrameStats::Summarise() const {
  if (count_ == 0) return {};
  std::vector<double> sorted(times_.begin(), times_.begin() + static_cast<std::ptrdiff_t>(count_));
  std::sort(sorted.begin(), sorted.end());
  // The nearest rank: the smallest time that at least that share of the frames keeps within.
  const auto rank = [&](double share) {
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(count_)));
    return sorted[std::clamp<std::size_t>(index, 1, count_) - 1];
  };
  const double median =
      count_ % 2 == 1 ? sorted[count_ / 2] : (sorted[count_ / 2 - 1] + sorted[count_ / 2]) / 2;
  return {count_, median, rank(0.95)};
}

}  // namespace app
