#pragma once
// A test component: when it starts it rounds a cubic through `xSequence` to whole numbers and
// keeps each as the smallest value, not below it, that the set does not hold yet.

#include <set>
#include <vector>

#include "engine/core/component.hpp"

namespace game {

class UniqueCubicApproximation : public eng::Component {
  LK_COMPONENT(UniqueCubicApproximation)
  LK_FIELDS(xSequence, a, b, c, d, uniqueYValues_)

 public:
  std::vector<float> xSequence{3,  4,  5,  7,  8,   10,  13,  16,  20,  25,  31,  39,
                               49, 50, 77, 97, 122, 153, 193, 243, 303, 393, 485, 611};
  float a = 1.3595e-6f;
  float b = -0.001495f;
  float c = 0.5492f;
  float d = 4.3658f;

  const std::set<int>& uniqueYValues() const { return uniqueYValues_; }
  // The cubic at x, in single precision as it was tuned.
  float Evaluate(float x) const;

 protected:
  void Start() override;

 private:
  std::set<int> uniqueYValues_;
};

}  // namespace game
