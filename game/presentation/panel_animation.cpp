/*
 * Slides a panel in when a task event arrives and chains the way back from the tween's completion
 * through a delayed call. Start reads the resting position that HidePanel later returns to, so it
 * must run before the first slide.
 */
#include "game/presentation/panel_animation.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

void PanelAnimation::Start() {
  MetagameEventManager::OnMovePanelTask().AddListener(this, &PanelAnimation::ShowPanel);
  initialPosition = panel->anchoredPosition();
}

void PanelAnimation::ShowPanel(std::string value) {
  taskPanelText->setText(std::move(value));
  // The component may be gone when the tween ends, so the callback tests a Ref before it schedules
  // the hide.
  const eng::Ref<PanelAnimation> self(this);
  eng::Tweens::AnchorMove(*panel, targetPosition, animationDuration).OnComplete([self] {
    if (self) self->Invoke([raw = self.get()] { raw->HidePanel(); }, self->delayBeforeClosing);
  });
}

void PanelAnimation::HidePanel() {
  if (!panel) {
    world().log().Error("PanelAnimation: the panel is missing.");
    return;
  }
  eng::Tweens::AnchorMove(*panel, initialPosition, animationDuration);
}

}  // namespace game
