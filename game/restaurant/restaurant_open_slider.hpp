#pragma once
// The restaurant's opening bar. Every coin gained counts toward the opening price; the bar fills
// on a logarithmic curve, and once it is full the open button shows in place of the bar.
// One per scene that shows it, reachable as `Instance`; it hears every coin gained.

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/restaurant/restaurant_info.hpp"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

class ScreenScroll;

class RestaurantOpenSlider : public eng::Component {
  LK_COMPONENT(RestaurantOpenSlider)
  LK_FIELDS(restaurantInfo, openRestaurantSlider, openRestaurantText, openButtonRestaurant,
            textTitleRest, screenScroll, openRestaurantTarget, openRestaurantCurrent)

 public:
  // The bar of the current world, or null when the scene has none.
  static RestaurantOpenSlider* Instance();

  RestaurantInfoRef restaurantInfo;
  eng::Ref<eng::Slider> openRestaurantSlider;  // its range is 0 to 1
  eng::Ref<eng::Text> openRestaurantText;
  eng::Ref<eng::GameObject> openButtonRestaurant;
  eng::Ref<eng::GameObject> textTitleRest;
  // The camera that rises to show the open button; a scene that shows only the progress leaves
  // it unset, and its camera never moves for the bar.
  eng::Ref<ScreenScroll> screenScroll;

  // Adds a rise of the coin balance (a listener of OnCoinsGained), capped at the opening price;
  // refreshes and saves.
  void OpenRestaurantProgress(const eng::BigAmount& value);

  const eng::BigAmount& progress() const { return openRestaurantCurrent; }

  // The bar's value 0..1 for `progress` of `target`, in 32-bit floats: 0.3r + 0.7r^2 with
  // r = log10(progress + 1) / log10(target + 1).
  static float FillValue(const eng::BigAmount& progress, const eng::BigAmount& target);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadProgress();
  void RefreshDisplay();

  eng::BigAmount openRestaurantTarget;
  eng::BigAmount openRestaurantCurrent;  // never above the target
};

}  // namespace game
