#pragma once
// The pond scene's task panel: a strip under the top bar with three task cards, switched between
// the crystal-collection tasks and the lake-opening tasks by the coin balance, and the banner
// that slides in when a task is completed.

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class ScalingText;

struct TaskPanelTargets {
  eng::GameObject& floatingLayer;        // where a claimed "+N" flies
  eng::RectTransform& crystalsCounter;   // the top bar's crystal count
  ScalingText* crystalsPulse = nullptr;  // its pulse
};

// Fills `strip` (the scene's "PanelStatusTasks" node) with the task panel.
void BuildTaskPanel(eng::GameObject& strip, const TaskPanelTargets& targets);
// The completion banner, under `canvas`; it rests off the screen.
void BuildTaskBanner(eng::GameObject& canvas);

}  // namespace game
