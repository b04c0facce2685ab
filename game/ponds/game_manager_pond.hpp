#pragma once
// The pond scene's manager: shows the task and sub-menu panels once the game
// has started, counts bought ponds, and opens a menu on arrival when another
// scene asked for one.

#include "engine/core/component.hpp"

namespace eng {
class Button;
class GameObject;
class World;
}  // namespace eng

namespace game {

class GameManagerPond : public eng::Component {
  LK_COMPONENT(GameManagerPond)
  LK_FIELDS(panelStatusTasks, panelButtonSubMenu, pondPopupRenovation, pondPopup, buttonRenovation,
            buttonMenu, cauntPondActive_)

 public:
  eng::Ref<eng::GameObject> panelStatusTasks;
  eng::Ref<eng::GameObject> panelButtonSubMenu;
  eng::Ref<eng::GameObject> pondPopupRenovation;
  eng::Ref<eng::GameObject> pondPopup;
  eng::Ref<eng::Button> buttonRenovation;
  eng::Ref<eng::Button> buttonMenu;

  // Shared by the scenes for as long as the process runs: 1 opens the
  // renovation list on arrival, 2 the menu. It lives in the world, as every
  // class-wide value of the game.
  static int& menuState();

  void Initialize();
  void CountingOpenPond(int value);

 protected:
  void Awake() override;
  void Start() override;

 private:
  int cauntPondActive_ = 0;
};

}  // namespace game
