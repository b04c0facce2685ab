#pragma once
// Named animation states for a sprite: each a list of frames shown at a rate, looping or
// holding the last frame. Drives the SpriteRenderer on its own object (or `target`).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {

class SpriteRenderer;

struct AnimationState {
  std::string name;
  std::vector<std::string> frames;  // sprite names
  float fps = 8;
  bool loop = true;
  // Optional scale of the object per frame (a factor of its scale when the state starts);
  // with fewer entries than frames the last one holds.
  std::vector<float> scales;

  std::string ToString() const;
};

class SpriteAnimator : public Component {
  LK_COMPONENT(SpriteAnimator)
  LK_FIELDS(states, defaultState, target, currentState)
 public:
  std::vector<AnimationState> states;
  std::string defaultState;    // played when the component starts, if set
  Ref<SpriteRenderer> target;  // empty: the SpriteRenderer on this object

  void AddState(AnimationState state);
  bool HasState(std::string_view name) const;
  // Switches to the named state from its first frame; playing the state already running
  // carries on. An unknown name logs a warning and changes nothing.
  void Play(std::string_view stateName);
  // Starts the named state again from its first frame.
  void Restart(std::string_view stateName);

  const std::string& currentStateName() const { return currentState; }
  int currentFrame() const { return frame_; }
  // A state that does not loop has shown its last frame.
  bool isFinished() const { return finished_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  const AnimationState* Current() const;
  void Begin(const AnimationState& state);
  void Apply(const AnimationState& state);
  SpriteRenderer* Renderer() const;

  std::string currentState;
  float elapsed_ = 0;
  int frame_ = 0;
  bool finished_ = false;
  Vec3 restScale_{1, 1, 1};
};

}  // namespace eng
