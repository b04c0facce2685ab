#pragma once
// A handler that can be re-entered through the events it sends marks itself busy for its whole
// run; the mark drops however the run ends.

namespace game {

class ReentryGuard {
 public:
  explicit ReentryGuard(bool& busy) : busy_(busy) { busy_ = true; }
  ~ReentryGuard() { busy_ = false; }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;

 private:
  bool& busy_;
};

}  // namespace game
