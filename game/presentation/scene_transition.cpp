#include "game/presentation/scene_transition.hpp"

#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "engine/ui/image.hpp"
#include "game/common/instance_face.hpp"
#include "game/common/stored_keys.hpp"
#include "game/presentation/saved_on_scene_switch.hpp"

namespace game {

void SceneTransition::Start() {
  if (fadeImage) {
    fadeImage->gameObject().SetActive(true);
    eng::Color color = fadeImage->color();
    color.a = 0;
    fadeImage->setColor(color);
  }
  timeElapsed_ = 0;
}

void SceneTransition::RecordExit(const std::string& sceneName) {
  // A name no scene has must not leave an exit recorded for a switch that never happens.
  if (!world().HasScene(sceneName)) {
    throw std::invalid_argument("no scene named \"" + sceneName + "\"");
  }
  eng::SettingsStore& store = world().store();
  store.SetString(keys::kLastExitTime, eng::FormatTime(world().clock().UtcNow()));
  store.SetInt(keys::kRewardGiven, 1);
  // The switch marks the offline reward as given, a kept one too.
  store.DeleteKey(keys::kOfflineOpenOffer);
  store.Save();
  if (SavedOnSceneSwitch* timer = FaceOf<SavedOnSceneSwitch>()) timer->SaveForSceneSwitch();
}

void SceneTransition::LoadSceneAsync(const std::string& sceneName) {
  RecordExit(sceneName);
  world().LoadSceneAsync(sceneName);
}

eng::Routine SceneTransition::LoadSceneWithFade(std::string sceneName) {
  co_await Fade(1);
  // Recorded like the plain switch, so the next scene does not pay offline coins for the time
  // spent playing here.
  RecordExit(sceneName);
  const auto load = world().LoadSceneAsync(sceneName);
  // A plain loop: GCC 12 destroys a capturing lambda's copy inside a co_await twice.
  while (!load->isDone) co_await eng::NextFrame();
  co_await Fade(0);
}

eng::Routine SceneTransition::Fade(float targetAlpha) {
  const float startAlpha = fadeImage->color().a;
  timeElapsed_ = 0;
  while (timeElapsed_ < fadeDuration) {
    timeElapsed_ += world().deltaTime();
    eng::Color color = fadeImage->color();
    color.a = startAlpha + (targetAlpha - startAlpha) * eng::Clamp01(timeElapsed_ / fadeDuration);
    fadeImage->setColor(color);
    co_await eng::NextFrame();
  }
  eng::Color color = fadeImage->color();
  color.a = targetAlpha;
  fadeImage->setColor(color);
}

}  // namespace game
