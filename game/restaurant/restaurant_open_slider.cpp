#include "game/restaurant/restaurant_open_slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/required_record.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/presentation/screen_scroll.hpp"

namespace game {

RestaurantOpenSlider* RestaurantOpenSlider::Instance() {
  return InstanceOf<RestaurantOpenSlider>();
}

void RestaurantOpenSlider::Awake() {
  if (!ClaimSingleInstance(*this)) return;
  // Heard from creation on, as the single bar: a coin gained before it starts still counts.
  GlobalEventManager::OnCoinsGained().AddListener(
      *this, [this](const eng::BigAmount& gained) { OpenRestaurantProgress(gained); });
  // The target and the progress are read when the bar is created rather than when it starts, so
  // a coin rise that reaches it first is not capped at a target of 0 and saved over the progress.
  openRestaurantTarget = Required(restaurantInfo).priceOpenRestaurant();
  LoadProgress();
}

void RestaurantOpenSlider::Start() {
  if (Instance() != this) return;  // a second bar, on its way out
  RefreshDisplay();
}

void RestaurantOpenSlider::LoadProgress() {
  const eng::SettingsStore& store = world().store();
  eng::BigAmount stored;
  const bool parsed =
      store.HasKey(keys::kOpenRestaurantProgress) &&
      eng::BigAmount::TryParse(store.GetString(keys::kOpenRestaurantProgress), stored);
  openRestaurantCurrent = parsed ? stored : eng::BigAmount(0);
}

void RestaurantOpenSlider::OpenRestaurantProgress(const eng::BigAmount& value) {
  openRestaurantCurrent += value;
  if (openRestaurantCurrent > openRestaurantTarget) openRestaurantCurrent = openRestaurantTarget;
  RefreshDisplay();
  eng::SettingsStore& store = world().store();
  store.SetString(keys::kOpenRestaurantProgress, openRestaurantCurrent.ToString());
  store.Save();
}

void RestaurantOpenSlider::RefreshDisplay() {
  openRestaurantText->setText(NumberFormatter::FormatBigNumber(openRestaurantCurrent) + " / " +
                              NumberFormatter::FormatBigNumber(openRestaurantTarget));
  openRestaurantSlider->setValue(FillValue(openRestaurantCurrent, openRestaurantTarget));
  const bool reached = openRestaurantCurrent >= openRestaurantTarget;
  openButtonRestaurant->SetActive(reached);
  textTitleRest->SetActive(!reached);
  openRestaurantSlider->gameObject().SetActive(!reached);
  if (!reached) return;
  const eng::SettingsStore& store = world().store();
  // The camera rises to show a tutorial player the open button; once the restaurant is open
  // there is no button to show, and every later coin would jerk the camera up again.
  if (store.GetInt(keys::kTutorialStep, 0) == 0 && store.GetInt(keys::kRestaurantOpen, 0) == 0 &&
      screenScroll) {
    screenScroll->MoveCamera(1);
  }
}

float RestaurantOpenSlider::FillValue(const eng::BigAmount& progress,
                                      const eng::BigAmount& target) {
  if (progress <= 0) return 0;
  if (progress >= target) return 1;
  const float p = static_cast<float>(progress.ToDouble());
  const float t = static_cast<float>(target.ToDouble());
  const float r = std::log10(p + 1.0f) / std::log10(t + 1.0f);
  return 0.3f * r + (r - 0.3f * r) * std::clamp(r, 0.0f, 1.0f);
}

}  // namespace game
