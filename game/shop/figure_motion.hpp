#pragma once
// How the shop's figures move and layer. Every frame a figure steps straight towards its target
// by at most speed x frame time, never past it, until it stands no more than kArrivalDistance
// from it; it stops there without snapping on. Its pictures and labels are drawn at the
// figure's sorting order plus the order each was authored with.

#include <climits>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace eng {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace game {

inline constexpr float kArrivalDistance = 0.1f;

bool HasArrived(eng::Vec3 position, eng::Vec3 target);
// Where one frame's step of `maxStep` world units at most takes a figure at `from`.
eng::Vec3 StepTowards(eng::Vec3 from, eng::Vec3 target, float maxStep);

class FigureLayers {
 public:
  // Takes every sprite and label under `root` (inactive ones too) with its authored order.
  void Collect(const eng::GameObject& root);
  // Draws them at `order` plus their authored orders.
  void Apply(int order);

 private:
  struct Layer {
    eng::Ref<eng::SpriteRenderer> sprite;
    eng::Ref<eng::TextRenderer> label;
    int offset = 0;
  };
  std::vector<Layer> layers_;
  int applied_ = INT_MIN;
};

}  // namespace game
