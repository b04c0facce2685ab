#pragma once
// A task record of a list-driven task manager; the managers change its progress while they run.
// The managers call the four overridable operations through the base, so each kind's own
// version runs.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/big_amount.hpp"
#include "game/tasks/task_type.hpp"

namespace eng {
class Image;
class Log;
class SettingsStore;
}  // namespace eng

namespace game {

class BaseTask {
 public:
  virtual ~BaseTask() = default;

  std::string taskName;
  TaskType taskType = TaskType::CoinCollection;
  eng::BigAmount minValue = 0;
  eng::BigAmount requiredAmount;
  std::string taskIcon;  // sprite name; empty when not set
  int pondId = 0;

  const eng::BigAmount& CurrentProgress() const { return currentProgress_; }
  void setCurrentProgress(const eng::BigAmount& value) { currentProgress_ = value; }
  const eng::BigAmount& TargetProgress() const { return targetProgress_; }

  // Prepares the record to be the current task; `taskNumber` counts from 1.
  virtual void InitializeTask(int taskNumber);
  virtual std::string GetTaskDescription() const;
  // Adds `value` when `updateActivation` holds; true once the target is reached.
  virtual bool UpdateProgress(const eng::BigAmount& value, bool updateActivation);
  virtual eng::BigAmount GetMaxValue() const;
  void SetProgress(const eng::BigAmount& progress) { currentProgress_ = progress; }

  std::string ToString() const { return taskName; }

 protected:
  void setTargetProgress(const eng::BigAmount& value) { targetProgress_ = value; }

 private:
  eng::BigAmount currentProgress_;
  eng::BigAmount targetProgress_;
};

using BaseTaskRef = std::shared_ptr<BaseTask>;

// A record's text in inspected fields: its name.
std::string FieldTextOf(const BaseTaskRef& task);

// A manager's task image shows the record's icon; a record without one leaves the image as it is.
void ShowTaskIcon(const BaseTask& task, eng::Image* image);

// A stored progress fraction: 0 when absent; false (and `fraction` untouched) when the key holds
// something that is not a finite fraction of 0 or more, which the reader then ignores.
bool ReadStoredFraction(const eng::SettingsStore& store, std::string_view key, float& fraction);

// Keeps the tasks of the ponds that are open (their open key is 1), in list order, leaving out
// those `excluded` names. A started game starts the filtered list afresh; before that, the tasks
// add to what is there.
void FilterOpenPondTasks(const eng::SettingsStore& store, eng::Log& log,
                         const std::vector<BaseTaskRef>& tasks, std::vector<BaseTaskRef>& filtered,
                         const std::function<bool(const BaseTask&)>& excluded = {});

}  // namespace game
