/*
 * Gives task records their default behaviour and holds the helpers that show, restore and filter
 * them. Progress lives in the record, and an override replaces the counting rule or the text
 * without touching the helpers. The filter reads the open state of the ponds from the store on
 * each call, so its result is only as fresh as the last call.
 */
#include "game/tasks/base_task.hpp"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <variant>

#include "engine/data/log.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "game/common/stored_keys.hpp"

namespace game {

void BaseTask::InitializeTask(int /*taskNumber*/) {}

std::string BaseTask::GetTaskDescription() const {
  return fmt::format("Task: {0} - Collect {1} items.", taskName, requiredAmount);
}

// Progress adds up and is not capped: at 25 of 30, a gain of 10 leaves 35 and returns true.
// Without activation the answer is false even if the target was reached before.
bool BaseTask::UpdateProgress(const eng::BigAmount& value, bool updateActivation) {
  if (!updateActivation) return false;
  currentProgress_ += value;
  return currentProgress_ >= targetProgress_;
}

eng::BigAmount BaseTask::GetMaxValue() const {
  return requiredAmount;
}

std::string FieldTextOf(const BaseTaskRef& task) {
  return task ? task->taskName : std::string();
}

void ShowTaskIcon(const BaseTask& task, eng::Image* image) {
  if (!image || task.taskIcon.empty()) return;
  image->sprite = task.taskIcon;
  image->setEnabled(true);
}

bool ReadStoredFraction(const eng::SettingsStore& store, std::string_view key, float& fraction) {
  const std::optional<eng::StoredValue> stored = store.Get(key);
  if (!stored) {
    fraction = 0;
    return true;
  }
  const float* value = std::get_if<float>(&*stored);
  // The finite test is needed for NaN, which would pass the comparison with 0. There is no upper
  // limit, so 1.5 is accepted.
  if (!value || !std::isfinite(*value) || *value < 0) return false;
  fraction = *value;
  return true;
}

// `tasks` and `filtered` must be different vectors, because clearing or growing the list being
// walked would break the loop. Entries of `tasks` must not be null.
void FilterOpenPondTasks(const eng::SettingsStore& store, eng::Log& log,
                         const std::vector<BaseTaskRef>& tasks, std::vector<BaseTaskRef>& filtered,
                         const std::function<bool(const BaseTask&)>& excluded) {
  if (store.GetInt(keys::kGameStarted, 0) != 0) filtered.clear();
  for (const BaseTaskRef& task : tasks) {
    if (store.GetInt(keys::PondOpen(task->pondId), 0) != 1) continue;
    if (excluded && excluded(*task)) continue;
    filtered.push_back(task);
    log.Info(fmt::format("Задача с pondId {0} добавлена.", task->pondId));
  }
  if (filtered.empty()) log.Warning("Нет доступных задач для отображения.");
}

}  // namespace game
