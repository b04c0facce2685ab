/*
 * Narrows an authored task list to the ponds in play and keeps a position in the narrowed list.
 * FilterTasks has to run before SelectCurrentTask, which reads its result, and LoadIndex before it
 * too if the stored position is to count.
 */
#include "game/tasks/list_task_manager.hpp"

#include "engine/core/field_text.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"

namespace game {

void ListTaskManager::FilterTasks() {
  FilterOpenPondTasks(world().store(), world().log(), taskList, filteredTaskList_);
}

void ListTaskManager::LoadIndex(std::string_view key) {
  taskIndex_ = world().store().GetInt(key, 0);
}

// Sets the value without calling Save on the store; that step stays with the caller.
void ListTaskManager::StoreIndex(std::string_view key) {
  world().store().SetInt(key, taskIndex_);
}

ListTaskManager::Selection ListTaskManager::SelectCurrentTask(bool wrap) {
  if (filteredTaskList_.empty()) {
    world().log().Warning("Список задач пуст.");
    return Selection::EmptyList;
  }
  if (taskIndex_ < 0) taskIndex_ = 0;  // a stored index of no list
  if (taskIndex_ >= static_cast<int>(filteredTaskList_.size())) {
    if (!wrap) return Selection::PastTheEnd;
    taskIndex_ = 0;
  }
  currentTask_ = filteredTaskList_[static_cast<std::size_t>(taskIndex_)];
  // Task numbers start from 1 while the index starts from 0, so index 2 becomes task 3.
  currentTask_->InitializeTask(taskIndex_ + 1);
  idInventorTask_ = currentTask_->pondId;
  return Selection::Selected;
}

void ListTaskManager::HideContinueButton() {
  if (continueButton) eng::OwnerObject(continueButton.object())->SetActive(false);
}

}  // namespace game
