/*
 * Shows the first hidden button in list order at the sibling position of the tapped one, which is
 * hidden; with none hidden, the tapped button stays and a warning is logged.
 */
#include "game/tasks/button_visibility_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/horizontal_layout_group.hpp"

namespace game {

void ButtonVisibilityManager::Start() {
  layoutGroup = GetComponent<eng::HorizontalLayoutGroup>();
  if (buttons.empty()) world().log().Error("Buttons array is empty!");
}

void ButtonVisibilityManager::OnButtonClick(eng::GameObject& clickedButton) {
  for (const eng::Ref<eng::GameObject>& button : buttons) {
    if (!button || button->activeSelf()) continue;
    // Read before either button changes, so it is the position the tapped one had in the row.
    const int place = clickedButton.siblingIndex();
    clickedButton.SetActive(false);
    button->SetActive(true);
    button->SetSiblingIndex(place);
    return;
  }
  world().log().Warning("No hidden button found.");
}

}  // namespace game
