#pragma once
// Switches between the game's scenes. Before the next scene loads it records the exit time and
// marks the offline reward as given (the next scene measures the time away from here), and
// saves the box countdown. Also holds a fade-to-black loading routine.

#include <string>

#include "engine/core/component.hpp"
#include "engine/flow/routine.hpp"

namespace eng {
class Image;
}

namespace game {

class SceneTransition : public eng::Component {
  LK_COMPONENT(SceneTransition)
  LK_FIELDS(fadeImage, fadeDuration, timeElapsed_)

 public:
  eng::Ref<eng::Image> fadeImage;  // full screen
  float fadeDuration = 1;          // seconds

  // Records the exit and starts loading the named scene, replacing this one; no fade.
  void LoadSceneAsync(const std::string& sceneName);
  // Fades to black, loads the named scene, and fades back once it is loaded.
  eng::Routine LoadSceneWithFade(std::string sceneName);
  // From the image's current alpha to `targetAlpha` in `fadeDuration`.
  eng::Routine Fade(float targetAlpha);

 protected:
  void Start() override;

 private:
  void RecordExit(const std::string& sceneName);

  float timeElapsed_ = 0;
};

}  // namespace game
