#pragma once
// The dining room's manager. Here: the parts of the restaurant it shows by the opening state
// and the restaurant level, at start and when the restaurant opens. Visitors, tables, tips and
// staff join it with the dining room.

#include "engine/core/component.hpp"

namespace game {

class RestaurantManager : public eng::Component {
  LK_COMPONENT(RestaurantManager)
  LK_FIELDS(sliderRestOpen, timerRestProfit, tableProfit, kitchen, chef, buttonMergeStop,
            buttonMenuStop)

 public:
  // Parts a scene does not have stay unset and are skipped.
  eng::Ref<eng::GameObject> sliderRestOpen;   // the opening display, while closed
  eng::Ref<eng::GameObject> timerRestProfit;  // the profit timer, from level 1
  eng::Ref<eng::GameObject> tableProfit;      // from level 1
  eng::Ref<eng::GameObject> kitchen;          // once open
  eng::Ref<eng::GameObject> chef;             // from level 1
  eng::Ref<eng::GameObject> buttonMergeStop;  // while closed
  eng::Ref<eng::GameObject> buttonMenuStop;   // while at level 0

  void StartRestaurant();

 protected:
  void Start() override;
};

}  // namespace game
