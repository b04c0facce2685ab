#pragma once
// How often a still game draws: once a step while the player is about, once every other step
// after a few seconds without a touch (as phone games do, for the battery), and once a step
// again from the next touch on. The game itself keeps its steps either way.

namespace eng::sdl {

class IdleRate {
 public:
  static constexpr double kStillAfterSeconds = 3;

  // The player touched, typed or moved the window at `now` (seconds on a steady clock).
  void NoteInput(double now) { lastInput_ = now; }
  // Steps per drawn frame at `now`: 1, or 2 when the game has been still.
  int StepsPerFrame(double now) const { return now - lastInput_ >= kStillAfterSeconds ? 2 : 1; }

 private:
  double lastInput_ = 0;
};

}  // namespace eng::sdl
