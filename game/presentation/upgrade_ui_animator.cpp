/*
 * Slides the panel between its shown and hidden heights with tweens. A move first puts the panel
 * at that slide's starting height, wherever it was, and the visible flag changes only when a tween
 * completes.
 */
#include "game/presentation/upgrade_ui_animator.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/presentation/sound_manager.hpp"

namespace game {

void UpgradeUIAnimator::PlaceAt(float y) {
  panel->transform().setLocalPosition({0, y, transform().localPosition().z});
}

void UpgradeUIAnimator::PanelFadeIn() {
  SoundManager::Play(FxTypes::BUTTONPRESS);
  PlaceAt(-positionY);
  // The callback tests this reference before writing the flag, as the component may be gone by
  // then.
  const eng::Ref<UpgradeUIAnimator> self(this);
  eng::Tweens::AnchorMove(*panel, {0, positionYIn}, fadeTimeIn).OnComplete([self] {
    if (self) self->panelVisibleSold = true;
  });
}

void UpgradeUIAnimator::PanelFadeOut() {
  SoundManager::Play(FxTypes::BUTTONPRESS);
  PlaceAt(positionYIn);
  const eng::Ref<UpgradeUIAnimator> self(this);
  eng::Tweens::AnchorMove(*panel, {0, -positionY}, fadeTimeOut)
      .SetEase(eng::Ease::InOutQuint)
      .OnComplete([self] {
        if (self) self->panelVisibleSold = false;
      });
}

}  // namespace game
