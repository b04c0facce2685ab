#pragma once
// What must be written down before the scene switches away, offered by the single instance that
// keeps it (the box countdown): the switch saves it without knowing what it is.

namespace game {

class SavedOnSceneSwitch {
 public:
  virtual ~SavedOnSceneSwitch() = default;
  virtual void SaveForSceneSwitch() = 0;
};

}  // namespace game
