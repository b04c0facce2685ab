#pragma once
// The bot's finger and its sense of time: runs the game frame by frame, touches what a player
// would touch through the runner's pointer driver (a target must be shown and not covered), and
// closes and reopens the game on the same save with time away.

#include <functional>
#include <string>

#include "app/game_session.hpp"
#include "app/pointer_driver.hpp"
#include "engine/data/clock.hpp"

namespace app {

struct ScriptFailure;

class BotHand {
 public:
  // `afterFrame` runs after every frame (the bot's journal reads the game there).
  BotHand(GameSession& session, eng::ManualClock& clock, double dt, std::string firstScene,
          std::function<void(eng::World&)> afterFrame);

  eng::World& world();
  // Seconds on the wall clock since the bot began, breaks included.
  double elapsed() const;

  void Frames(long long count);
  void Wait(double seconds);

  // A tap, a press held for `seconds`, a carry from one target to another. A world target is
  // brought on the screen first, as a player drags the view. False (and nothing pressed) when
  // the target cannot be touched now: hidden, off the screen or covered.
  bool Tap(eng::GameObject& target);
  // Drags the view (within its bounds) until a world object is on the screen, as a player does
  // before touching a pond or the panel over it.
  void Show(eng::GameObject& target);
  // The same for what hangs `below` world units under a world object (a pond's stand panel).
  void ShowBelow(eng::GameObject& target, float below);
  bool Hold(eng::GameObject& target, double seconds);
  // Presses on `from`, waits `settle` seconds (the track scrolls to the carried family), then
  // moves onto the target that `to` names at that moment and lets go.
  bool Drag(eng::GameObject& from, const std::function<eng::GameObject*()>& to, double settle);

  // Quits the game (its quit hooks run), lets `seconds` pass and opens it again.
  void Break(double seconds);
  // Touches that could not be made, and why the last one could not.
  int refused() const { return refused_; }
  const std::string& lastRefusal() const { return lastRefusal_; }

 private:
  bool Point(eng::GameObject& target, eng::Vec2& point);
  void NoteRefusal(const ScriptFailure& refusal);

  GameSession& session_;
  eng::ManualClock& clock_;
  const double dt_;
  std::string firstScene_;
  std::function<void(eng::World&)> afterFrame_;
  PointerDriver pointer_;
  eng::TimePoint began_;
  int refused_ = 0;
  std::string lastRefusal_;
};

}  // namespace app
