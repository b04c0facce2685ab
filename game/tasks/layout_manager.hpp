#pragma once
// Keeps three task elements showing out of the direct children of `parent`. At start the first
// three valid ones show; whenever fewer than three are active (one was claimed and hid itself),
// a randomly chosen valid hidden element takes the free place, at the latest in the next frame.
// An element is valid without a ConditionComponent or while its `isValid` holds; an invalid one
// met on the way is hidden and logged. While the panel stays short of valid elements it says so
// once, and again only after it was full.

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
}

namespace game {

class LayoutManager : public eng::Component {
  LK_COMPONENT(LayoutManager)
  LK_FIELDS(parent, children)

 public:
  static constexpr int kShownElements = 3;

  eng::Ref<eng::GameObject> parent;
  std::vector<eng::Ref<eng::GameObject>> children;

  // Hides the element at `index` of `children` and shows a replacement in its place.
  void DisableElement(int index);

 protected:
  void Start() override;
  void Update() override;

 private:
  bool CheckCondition(eng::GameObject& element);
  // A valid hidden element, drawn at random; null when there is none.
  eng::GameObject* FindReplacement();

  // Kept between frames: a panel short of valid elements looks for one in every frame.
  std::vector<eng::GameObject*> hidden_;
  std::string message_;
  // A shortage is logged (the warning and the invalid elements met) once, not in every frame of
  // it: a late game can stay short for hours, and its log file would grow by 60 lines a second.
  bool shortLogged_ = false;
};

}  // namespace game
