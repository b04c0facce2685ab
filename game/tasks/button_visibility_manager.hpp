#pragma once
// A row of buttons of which a tapped one gives its place to the first hidden one.

#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
class HorizontalLayoutGroup;
}  // namespace eng

namespace game {

class ButtonVisibilityManager : public eng::Component {
  LK_COMPONENT(ButtonVisibilityManager)
  LK_FIELDS(buttons, layoutGroup)

 public:
  std::vector<eng::Ref<eng::GameObject>> buttons;

  void OnButtonClick(eng::GameObject& clickedButton);

 protected:
  void Start() override;

 private:
  eng::Ref<eng::HorizontalLayoutGroup> layoutGroup;  // the row's layout, on its own object
};

}  // namespace game
