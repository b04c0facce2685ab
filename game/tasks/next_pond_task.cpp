/*
 * Scans the stored pond flags for the first closed pond and makes it the target. A purchase event
 * for that pond prepares the reward and scans again, while the button pays separately through
 * ContinueTasks. The scan runs at start, at each later activation and after a completion.
 */
#include "game/tasks/next_pond_task.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/crystals_reward_task.hpp"

namespace game {

void NextPondTask::OnEnable() {
  // The first activation comes before Start; Start sets the element up then.
  if (started()) SetUp();
}

void NextPondTask::Start() {
  // Subscribed here and not in OnEnable, which runs again at each activation and would add the
  // listener repeatedly.
  MetagameEventManager::OnPurchaseFishingArea().AddListener(this, &NextPondTask::CompleteTask);
  SetUp();
}

void NextPondTask::Invalidate() {
  // Lowering the flag keeps the panel from choosing this element again once it is hidden.
  conditionComponent->WithdrawTask();
  gameObject().SetActive(false);
}

void NextPondTask::SetUp() {
  if (!Available()) {
    Invalidate();
    return;
  }
  const eng::SettingsStore& store = world().store();
  for (int n = 1;; ++n) {
    if (n > static_cast<int>(areaSprites.size())) {
      Invalidate();  // every pond within the pictures is open
      return;
    }
    // With ponds 1 and 2 open, the scan stops at n = 3 and uses entry 2 of the lists.
    if (store.GetInt(keys::PondOpen(n), 0) != 0) continue;
    taskIndex = n;
    const auto entry = static_cast<std::size_t>(n - 1);
    nameText->setText(entry < areaNames.size() ? areaNames[entry] : "Name " + std::to_string(n));
    areaImage->sprite = areaSprites[entry];
    areaSlider->setValue(0);
    conditionComponent->OfferTask();
    return;
  }
}

void NextPondTask::CompleteTask(int pondId) {
  if (pondId != taskIndex) return;
  areaSlider->setValue(1);
  // Must precede SetUp, which moves taskIndex on to another pond.
  Announce();
  continueButton->gameObject().SetActive(true);
  reward = RefreshReward(crystalsRewardTask, buttonRewardText);
  SetUp();  // the next closed pond becomes the target
}

void NextPondTask::ContinueTasks() {
  PayRewardAndHide(reward, isContinuing, gameObject(), continueButton->gameObject());
}

}  // namespace game
