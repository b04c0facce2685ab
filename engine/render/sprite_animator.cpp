/*
 * Plays named lists of sprite frames and scale factors on an object. Play and Restart find a state
 * by name and hand it to Begin, which resets the clock and shows frame 0 at once; Update then
 * advances the clock and calls Apply only when the frame number changes. The running state is kept
 * as a name and looked up again each time, so the list of states may be edited between calls.
 */
#include "engine/render/sprite_animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace eng {

std::string AnimationState::ToString() const {
  return name + " (" + std::to_string(frames.size()) + " frames, " + FloatText(fps) + " fps" +
         (loop ? ", loop)" : ")");
}

void SpriteAnimator::AddState(AnimationState state) {
  // A state with the same name is replaced, which keeps names unique for the lookups.
  std::erase_if(states, [&](const AnimationState& s) { return s.name == state.name; });
  states.push_back(std::move(state));
}

bool SpriteAnimator::HasState(std::string_view name) const {
  return std::any_of(states.begin(), states.end(),
                     [&](const AnimationState& s) { return s.name == name; });
}

const AnimationState* SpriteAnimator::Current() const {
  for (const AnimationState& s : states) {
    if (s.name == currentState) return &s;
  }
  return nullptr;
}

SpriteRenderer* SpriteAnimator::Renderer() const {
  if (target) return target.get();
  return GetComponent<SpriteRenderer>();
}

void SpriteAnimator::Play(std::string_view stateName) {
  // The Current() check matters when currentState names a state that is not in the list: the call
  // then goes on to Restart, which logs the warning.
  if (stateName == currentState && Current()) return;
  Restart(stateName);
}

void SpriteAnimator::Restart(std::string_view stateName) {
  for (const AnimationState& s : states) {
    if (s.name == stateName) {
      Begin(s);
      return;
    }
  }
  world().log().Warning("SpriteAnimator on '" + gameObject().Path() + "': no animation state '" +
                        std::string(stateName) + "'");
}

void SpriteAnimator::Begin(const AnimationState& state) {
  // This has to come before currentState changes, since Current() looks up the old name, and
  // before restScale_ is read. Otherwise restarting at a factor of 1.2 would take the enlarged
  // scale as the new rest scale and grow with each restart.
  if (const AnimationState* previous = Current(); previous && !previous->scales.empty()) {
    transform().setLocalScale(restScale_);  // the old state's scaling ends with it
  }
  currentState = state.name;
  elapsed_ = 0;
  frame_ = 0;
  finished_ = false;
  restScale_ = transform().localScale();
  Apply(state);
}

void SpriteAnimator::Apply(const AnimationState& state) {
  if (!state.frames.empty()) {
    if (SpriteRenderer* renderer = Renderer()) {
      // frame_ can run past this list when scales is the longer one; the last sprite then holds.
      const std::size_t i = std::min<std::size_t>(frame_, state.frames.size() - 1);
      renderer->setSprite(state.frames[i]);
    }
  }
  if (!state.scales.empty()) {
    const float k = state.scales[std::min<std::size_t>(frame_, state.scales.size() - 1)];
    transform().setLocalScale(restScale_ * k);
  }
}

void SpriteAnimator::Start() {
  // A state chosen before Start keeps running instead of the default.
  if (!defaultState.empty() && currentState.empty()) Play(defaultState);
}

void SpriteAnimator::Update() {
  const AnimationState* state = Current();
  if (!state || finished_) return;
  const int length = static_cast<int>(std::max(state->frames.size(), state->scales.size()));
  if (length == 0 || state->fps <= 0) return;
  elapsed_ += world().deltaTime();
  // A looping state wraps its clock, so that hours of play keep the frame timing exact.
  if (state->loop) elapsed_ = std::fmod(elapsed_, static_cast<float>(length) / state->fps);
  int frame = static_cast<int>(std::floor(elapsed_ * state->fps));
  if (state->loop) {
    // The product of the wrapped clock and fps can round up to length itself, which this turns
    // back into frame 0.
    frame %= length;
  } else if (frame >= length - 1) {
    // The state finishes as its last frame appears, not after that frame's time: 4 frames at 8 fps
    // finish at 0.375 s.
    frame = length - 1;
    finished_ = true;
  }
  if (frame != frame_) {
    frame_ = frame;
    Apply(*state);
  }
}

}  // namespace eng
