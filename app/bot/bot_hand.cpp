/*
 * Plays the game on a manual clock, one fixed step at a time, and turns the bot's intentions into
 * pointer presses. Every wait, scroll and press passes time through Frames, so the clock, the
 * world and the after-frame hook stay in step. Touches first ask the pointer driver for a point; a
 * ScriptFailure from it is counted and remembered instead of ending the run.
 */
#include "app/bot/bot_hand.hpp"

#include <algorithm>
#include <cmath>

#include "app/script_runner.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/presentation/screen_scroll.hpp"

namespace app {

BotHand::BotHand(GameSession& session, eng::ManualClock& clock, double dt, std::string firstScene,
                 std::function<void(eng::World&)> afterFrame)
    : session_(session),
      clock_(clock),
      dt_(dt),
      firstScene_(std::move(firstScene)),
      afterFrame_(std::move(afterFrame)),
      began_(clock.UtcNow()) {
  session_.Open(firstScene_);
}

// Asked from the session each time, because Break closes and reopens it. The session must be open.
eng::World& BotHand::world() {
  return *session_.world();
}

double BotHand::elapsed() const {
  return std::chrono::duration<double>(clock_.UtcNow() - began_).count();
}

// The clock moves before the step and the hook runs after it, so the hook sees the finished frame
// at its own time.
void BotHand::Frames(long long count) {
  for (long long i = 0; i < count; ++i) {
    eng::World& w = world();
    clock_.AdvanceSeconds(dt_);
    w.Step(static_cast<float>(dt_));
    if (afterFrame_) afterFrame_(w);
  }
}

// Part frames round up: 0.05 s at a step of 0.02 s is 2.5, so 3 frames. The small subtraction
// keeps a rounding error just above a whole number from adding a frame.
void BotHand::Wait(double seconds) {
  Frames(static_cast<long long>(std::ceil(seconds / dt_ - 1e-9)));
}

// On false, `point` is left as it was and the refusal has been noted.
bool BotHand::Point(eng::GameObject& target, eng::Vec2& point) {
  const auto frames = [this](long long n) { Frames(n); };
  try {
    // A world target is brought on the screen first; the panels that follow the world are
    // placed in the next frame.
    if (pointer_.ShowOnScreen(world(), target, frames)) Frames(1);
    point = pointer_.TouchPoint(world(), target);
    return true;
  } catch (const ScriptFailure& refusal) {
    NoteRefusal(refusal);
    return false;
  }
}

void BotHand::Show(eng::GameObject& target) {
  const auto frames = [this](long long n) { Frames(n); };
  try {
    if (pointer_.ShowOnScreen(world(), target, frames)) Frames(1);
  } catch (const ScriptFailure& refusal) {
    NoteRefusal(refusal);
  }
}

void BotHand::ShowBelow(eng::GameObject& target, float below) {
  eng::Camera* camera = eng::Camera::Main(world());
  if (!camera) return;
  eng::Vec3 eye = camera->transform().position();
  eye.y = target.transform().position().y - below;
  // Within the bounds a player's drag keeps to.
  if (auto* scroll = world().FindObjectOfType<game::ScreenScroll>()) {
    // std::clamp needs ordered bounds; if maxY lies below minY, the view stays at minY.
    eye.y = std::clamp(eye.y, scroll->minY, std::max(scroll->minY, scroll->maxY));
  }
  if (eye == camera->transform().position()) return;
  camera->transform().setPosition(eye);
  Frames(1);
}

bool BotHand::Tap(eng::GameObject& target) {
  return Hold(target, 0);
}

bool BotHand::Hold(eng::GameObject& target, double seconds) {
  eng::Vec2 point;
  if (!Point(target, point)) return false;
  const auto step = [this](long long n) { Frames(n); };
  pointer_.Down(world(), point, step);
  if (seconds > 0) Wait(seconds);
  pointer_.Up(world(), step);
  return true;
}

bool BotHand::Drag(eng::GameObject& from, const std::function<eng::GameObject*()>& to,
                   double settle) {
  eng::Vec2 start;
  if (!Point(from, start)) return false;
  const auto step = [this](long long n) { Frames(n); };
  pointer_.Down(world(), start, step);
  if (settle > 0) Wait(settle);
  eng::Vec2 end = start;  // a target out of reach: the item is let go where it was taken
  // Resolved only after the settle time, as the target may have moved or appeared meanwhile. The
  // release below runs even when there is no target, so the pointer never stays down.
  if (eng::GameObject* target = to()) {
    try {
      end = pointer_.TouchPoint(world(), *target);
    } catch (const ScriptFailure& refusal) {
      NoteRefusal(refusal);
    }
  }
  pointer_.MoveTo(world(), end, 6, step);
  pointer_.Up(world(), step);
  return end.x != start.x || end.y != start.y;
}

void BotHand::NoteRefusal(const ScriptFailure& refusal) {
  ++refused_;
  lastRefusal_ = refusal.what();
}

// The quit hooks need the world, so they run before Close. The clock jumps while the game is
// closed: no frame runs, yet elapsed() includes the break.
void BotHand::Break(double seconds) {
  if (eng::World* w = session_.world()) w->SendApplicationQuit();
  session_.Close();
  clock_.AdvanceSeconds(seconds);
  session_.Open(firstScene_);
}

}  // namespace app
