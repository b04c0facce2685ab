#pragma once
// The completion banner of the task panel: on `OnMovePanelTask` it shows the completed task's
// title, slides to `targetPosition` over `animationDuration` and, `delayBeforeClosing` seconds
// after it arrives, slides back to where it rested. A second call while it shows starts the move
// again and schedules another hide; the first hide still comes on its own time.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class PanelAnimation : public eng::Component {
  LK_COMPONENT(PanelAnimation)
  LK_FIELDS(panel, targetPosition, animationDuration, delayBeforeClosing, taskPanelText,
            initialPosition)

 public:
  eng::Ref<eng::RectTransform> panel;
  eng::Vec2 targetPosition{};
  float animationDuration = 1;
  float delayBeforeClosing = 2;
  eng::Ref<eng::Text> taskPanelText;

  void ShowPanel(std::string value);
  void HidePanel();

 protected:
  void Start() override;

 private:
  eng::Vec2 initialPosition{};  // recorded when it starts
};

}  // namespace game
