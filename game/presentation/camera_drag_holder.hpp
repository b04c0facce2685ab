#pragma once
// Something that keeps a press for itself, so the camera does not follow the finger. The camera
// asks the object the press landed on (a tip coin takes its tap) and the one holder offered for
// the whole world (the merge board while it carries an item), never what either of them is.

namespace game {

class CameraDragHolder {
 public:
  virtual ~CameraDragHolder() = default;
  virtual bool HoldsCameraDrag() const = 0;
};

}  // namespace game
