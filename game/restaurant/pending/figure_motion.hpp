#pragma once
// TEMPORARY stand-in for the shop's figure step and layers (see README.txt in this folder).

#include <climits>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

inline constexpr float kArrivalDistance = 0.1f;

bool HasArrived(eng::Vec3 position, eng::Vec3 target);
void StepTowards(eng::Transform& transform, eng::Vec3 target, float maxStep);

class FigureLayers {
 public:
  void Collect(const eng::GameObject& root);
  void Apply(int order);

 private:
  struct Layer {
    eng::Ref<eng::SpriteRenderer> sprite;
    int offset = 0;
  };
  std::vector<Layer> layers_;
  int applied_ = INT_MIN;
};

}  // namespace game
