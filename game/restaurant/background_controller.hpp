#pragma once
// One set of pictures of the restaurant, one per restaurant level (the floor, the walls): the
// one of the current level shows, the others are hidden.

#include <vector>

#include "engine/core/component.hpp"

namespace game {

class BackgroundController : public eng::Component {
  LK_COMPONENT(BackgroundController)
  LK_FIELDS(imageGround, cauntGround)

 public:
  std::vector<eng::Ref<eng::GameObject>> imageGround;  // one per restaurant level

  // Shows the picture of the stored restaurant level.
  void ActiveGround();

 protected:
  void Start() override;

 private:
  int cauntGround = 0;  // the level shown
};

}  // namespace game
