#pragma once
// The times of the last frames (game steps plus drawing), for the page's figures.

#include <array>
#include <cstddef>

namespace app {

class FrameStats {
 public:
  static constexpr std::size_t kKept = 600;

  void Add(double milliseconds);

  struct Summary {
    std::size_t frames = 0;  // kept, at most kKept
    double medianMs = 0;
    double p95Ms = 0;
  };
  Summary Summarise() const;

 private:
  std::array<double, kKept> times_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

}  // namespace app
