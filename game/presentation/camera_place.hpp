#pragma once
// Opens a scene's camera where the player left it, so the buttons beside the world are where the
// player saw them last; on a first visit, at the view of the newest bought pond. The place is
// kept in the store when the scene goes (a scene switch, the game closing or pausing).

#include <vector>

#include "engine/core/component.hpp"

namespace game {

class ScreenScroll;

class CameraPlace : public eng::Component {
  LK_COMPONENT(CameraPlace)
  LK_FIELDS(screenScroll)

 public:
  eng::Ref<ScreenScroll> screenScroll;
  // The camera height that shows pond id (index id - 1) and its stand panel; a first visit opens
  // at the highest bought one (the first when none is bought).
  std::vector<float> pondViewY;

  // The height the camera opens at, inside the scroll's bounds.
  float OpeningY() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Keep();
};

}  // namespace game
