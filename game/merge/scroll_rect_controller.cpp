/*
 * Slides the track to the position sent with the merge scroll event. The listener starts a routine
 * that moves the track a step each frame, from where it stood at the start.
 */
#include "game/merge/scroll_rect_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

void ScrollRectController::Start() {
  MetagameEventManager::OnScrollControllerMerge().AddListener(
      this, &ScrollRectController::ScrollToHiddenContent);
}

void ScrollRectController::ScrollToHiddenContent(float value) {
  // A new request runs beside one already under way.
  StartRoutine(SmoothScroll(value));
}

eng::Routine ScrollRectController::SmoothScroll(float target) {
  const float start = scrollRect->horizontalNormalizedPosition();
  float elapsed = 0;
  while (elapsed < scrollDuration) {
    const float t = eng::Clamp01(elapsed / scrollDuration);
    scrollRect->setHorizontalNormalizedPosition(eng::Lerp(start, target, t));
    co_await eng::NextFrame();
    elapsed += world().deltaTime();
  }
  // The loop ends without drawing t = 1, so this lands exactly on the target; with a
  // scrollDuration of 0 the loop is skipped and the track jumps there.
  scrollRect->setHorizontalNormalizedPosition(target);
}

}  // namespace game
