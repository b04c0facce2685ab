/*
 * Fills a row of panels with tasks and puts another task in place of a finished one. The panel
 * index ties everything together: it picks the object in taskPanels and is the key in activeTasks.
 * Start assigns the first tasks, UpdateProgress passes a value to the task on a panel, and when
 * the task reports itself done CompleteTask refills or hides that panel.
 */
#include "game/tasks/unified_task_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/single_instance.hpp"

namespace game {
namespace {
template <class T>
T* ChildComponent(const eng::GameObject& panel, std::string_view name) {
  eng::GameObject* child = panel.Find(name);
  return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

std::string FieldTextOf(const std::pair<const int, BaseTaskRef>& entry) {
  return std::to_string(entry.first) + ": " + FieldTextOf(entry.second);
}

UnifiedTaskManager* UnifiedTaskManager::Instance() {
  return InstanceOf<UnifiedTaskManager>();
}

void UnifiedTaskManager::Awake() {
  ClaimSingleInstance(*this);
}

void UnifiedTaskManager::Start() {
  activeTasks.clear();
  for (std::size_t i = 0; i < taskPanels.size(); ++i) {
    // With three panels and two tasks, panel 2 is hidden and gets no entry in activeTasks, so
    // progress sent to it is ignored.
    if (i < allTasks.size())
      AssignTask(static_cast<int>(i), allTasks[i]);
    else
      taskPanels[i]->SetActive(false);
  }
}

void UnifiedTaskManager::AssignTask(int panelIndex, const BaseTaskRef& task) {
  eng::GameObject& panel = *taskPanels.at(static_cast<std::size_t>(panelIndex));
  panel.SetActive(true);
  // Runs before anything is read from the task, because the set-up may choose the amounts shown
  // below, as UpgradeTask does with its target. Panel 0 passes task number 1.
  task->InitializeTask(panelIndex + 1);
  if (auto* slider = ChildComponent<eng::Slider>(panel, "ProgressSlider")) {
    slider->setMinValue(static_cast<float>(task->minValue.ToDouble()));
    slider->setMaxValue(static_cast<float>(task->GetMaxValue().ToDouble()));
  }
  if (auto* text = ChildComponent<eng::Text>(panel, "TaskText"))
    text->setText(task->GetTaskDescription());
  if (auto* image = ChildComponent<eng::Image>(panel, "TaskImage");
      image && !task->taskIcon.empty())
    image->sprite = task->taskIcon;
  // Comes after the slider's range is set, so the value is placed within the new task's limits and
  // not the previous one's.
  ShowProgress(panelIndex, *task);
  activeTasks[panelIndex] = task;
}

void UnifiedTaskManager::ShowProgress(int panelIndex, const BaseTask& task) {
  const eng::GameObject& panel = *taskPanels.at(static_cast<std::size_t>(panelIndex));
  if (auto* slider = ChildComponent<eng::Slider>(panel, "ProgressSlider"))
    slider->setValue(static_cast<float>(task.CurrentProgress().ToDouble()));
  if (auto* text = ChildComponent<eng::Text>(panel, "ProgressText"))
    text->setText(fmt::format("{0} / {1}", task.CurrentProgress(), task.TargetProgress()));
}

void UnifiedTaskManager::UpdateProgress(int panelIndex, const eng::BigAmount& value) {
  const auto found = activeTasks.find(panelIndex);
  if (found == activeTasks.end()) return;
  const BaseTaskRef task = found->second;
  if (task->UpdateProgress(value, true)) CompleteTask(panelIndex);
  // Looked up again because CompleteTask may have put another task on this panel, or erased its
  // entry when none was left; a null result leaves the hidden panel alone.
  if (const BaseTaskRef shown = TaskOf(panelIndex)) ShowProgress(panelIndex, *shown);
}

void UnifiedTaskManager::CompleteTask(int panelIndex) {
  const BaseTaskRef task = activeTasks.at(panelIndex);
  world().log().Info("Task Completed: " + task->taskName);
  // Must come before the list is tested and its front read, or the finished task could be assigned
  // again.
  std::erase(allTasks, task);
  if (!allTasks.empty()) {
    AssignTask(panelIndex, allTasks.front());
  } else {
    taskPanels.at(static_cast<std::size_t>(panelIndex))->SetActive(false);
    activeTasks.erase(panelIndex);
  }
}

BaseTaskRef UnifiedTaskManager::TaskOf(int panelIndex) const {
  const auto found = activeTasks.find(panelIndex);
  return found == activeTasks.end() ? nullptr : found->second;
}

}  // namespace game
