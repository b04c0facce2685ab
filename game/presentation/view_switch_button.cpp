/*
 * Compares the camera's height with the middle of the scroll bounds; that one test picks both
 * label and direction, so they agree.
 */
#include "game/presentation/view_switch_button.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/screen_scroll.hpp"

namespace game {

bool ViewSwitchButton::GoesUp() const {
  const float y = screenScroll->camera->transform().position().y;
  // The exact middle goes down: with bounds 0 and 10, y = 5 gives false.
  return y < (screenScroll->minY + screenScroll->maxY) / 2;
}

void ViewSwitchButton::SwitchView() {
  const float y = screenScroll->camera->transform().position().y;
  const float target = GoesUp() ? screenScroll->maxY : screenScroll->minY;
  // The routine is given a distance: from 2 to 10 it gets 8.
  screenScroll->StartRoutine(screenScroll->SmoothMoveCameraByY(target - y));
}

void ViewSwitchButton::LateUpdate() {
  const std::string& text = GoesUp() ? upText : downText;
  if (label->text() != text) label->setText(text);
}

}  // namespace game
