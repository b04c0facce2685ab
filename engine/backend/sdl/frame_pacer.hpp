#pragma once
// Fixed game steps kept close to real time: real seconds accumulate (a long hitch counts only
// up to a limit, so the game does not race to catch up), and each whole step due is run.

namespace eng::sdl {

class FramePacer {
 public:
  explicit FramePacer(double maxCatchUpSeconds = 0.1) : maxCatchUp_(maxCatchUpSeconds) {}

  // Adds the real time since the last call; returns how many steps of `step` seconds are due.
  int Advance(double realSeconds, double step);
  // Real seconds until the next step is due.
  double UntilNextStep(double step) const;
  // Forgets the time owed (after a pause, so the game does not jump).
  void Reset() { owed_ = 0; }
  double owed() const { return owed_; }

 private:
  double maxCatchUp_;
  double owed_ = 0;
};

}  // namespace eng::sdl
