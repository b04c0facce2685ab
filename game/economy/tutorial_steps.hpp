#pragma once
// The tutorial steps that parts of the game outside the tutorial act on. A step travels as the
// payload of OnTutorialStep and is stored under "TutorialStep".

namespace game {

inline constexpr int kTutorialRestaurantOpenedStep = 1;  // the open button was tapped
inline constexpr int kTutorialCameraFreedStep = 10;      // from here the camera drags freely

}  // namespace game
