#include "game/presentation/popup_on_top.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void PopupOnTop::OnEnable() {
  moved_.clear();
  // Up to the canvas's own object, which keeps its place among the scene's roots.
  for (eng::GameObject* node = &gameObject(); node->parent(); node = node->parent()) {
    moved_.push_back({eng::Ref<eng::GameObject>(*node), node->siblingIndex()});
    node->SetAsLastSibling();
  }
}

void PopupOnTop::OnDisable() {
  // The farthest first: each index was taken before the nearer ones moved.
  for (auto it = moved_.rbegin(); it != moved_.rend(); ++it) {
    eng::GameObject* node = it->object.get();
    if (node && !node->destroyRequested()) node->SetSiblingIndex(it->siblingIndex);
  }
  moved_.clear();
}

}  // namespace game
