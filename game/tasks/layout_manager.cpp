/*
 * Fills the panel by polling rather than by events. Start records the children and shows the first
 * valid ones; Update then recounts the active ones and fills gaps through FindReplacement, which
 * DisableElement also uses for a swap on request. These paths test elements with CheckCondition,
 * which hides what it rejects as a side effect. Update sets the shortage flag, and CheckCondition
 * reads it to stay quiet.
 */
#include "game/tasks/layout_manager.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/shuffle.hpp"

namespace game {

void LayoutManager::Start() {
  for (std::size_t i = 0; i < parent->childCount(); ++i) children.emplace_back(&parent->child(i));
  int shown = 0;
  for (const eng::Ref<eng::GameObject>& element : children) {
    const bool valid = CheckCondition(*element);  // every element, so each invalid one is logged
    const bool show = valid && shown < kShownElements;
    element->SetActive(show);
    if (show) ++shown;
  }
}

bool LayoutManager::CheckCondition(eng::GameObject& element) {
  const ConditionComponent* condition = element.GetComponent<ConditionComponent>();
  if (!condition || condition->isValid()) return true;
  element.SetActive(false);
  if (!shortLogged_) {
    message_.assign("Элемент ").append(element.name()).append(" отключен из-за isValid = false.");
    world().log().Info(message_);
  }
  return false;
}

void LayoutManager::Update() {
  int active = 0;
  for (const eng::Ref<eng::GameObject>& element : children)
    if (element && element->activeSelf()) ++active;
  // With one element active this runs twice. The count rises even if an element hides itself while
  // being enabled, so the loop still ends; the next frame counts afresh.
  while (active < kShownElements) {
    eng::GameObject* replacement = FindReplacement();
    if (!replacement) {
      if (!shortLogged_) world().log().Warning("Нет доступных неактивных элементов для активации.");
      shortLogged_ = true;
      return;
    }
    replacement->SetActive(true);
    world().log().Info("Включен элемент " + replacement->name() +
                       ", чтобы поддерживать три активных элемента.");
    ++active;
  }
  shortLogged_ = false;
}

eng::GameObject* LayoutManager::FindReplacement() {
  hidden_.clear();
  for (const eng::Ref<eng::GameObject>& element : children)
    if (element && !element->activeSelf()) hidden_.push_back(element.get());
  if (hidden_.empty()) return nullptr;
  // After the shuffle, taking the first valid candidate gives a random pick and tests no candidate
  // twice.
  ShuffleInPlace(hidden_, world().random());
  for (eng::GameObject* candidate : hidden_)
    if (CheckCondition(*candidate)) return candidate;
  return nullptr;
}

void LayoutManager::DisableElement(int index) {
  eng::Log& log = world().log();
  if (index < 0 || index >= static_cast<int>(children.size())) {
    log.Error("Индекс выходит за пределы списка элементов.");
    return;
  }
  eng::GameObject& element = *children[static_cast<std::size_t>(index)];
  if (!element.activeSelf()) {
    log.Info(fmt::format("Элемент с индексом {0} уже выключен.", index));
    return;
  }
  // An invalid element is hidden here without a replacement, which leaves the free place to
  // Update.
  if (!CheckCondition(element)) {
    log.Info(fmt::format("Элемент с индексом {0} отключен, так как isValid = false.", index));
    return;
  }
  // Drawn while the element is still active, so it cannot be picked as its own replacement.
  eng::GameObject* replacement = FindReplacement();
  if (!replacement) {
    log.Info(fmt::format(
        "Не удалось найти подходящий элемент для активации. Элемент с индексом {0} остается "
        "активным.",
        index));
    return;
  }
  replacement->SetActive(true);
  element.SetActive(false);
  // The replacement takes the element's place in the row.
  const int place = element.siblingIndex();
  // The element's old position is saved beforehand because this move overwrites it.
  element.SetSiblingIndex(replacement->siblingIndex());
  replacement->SetSiblingIndex(place);
}

}  // namespace game
