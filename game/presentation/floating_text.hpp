#pragma once
// The text that rises over a pond when it is automated ("Automate") or
// renovated ("X" and the new factor), or over a collected tip coin: it pops to
// twice its size, shrinks back, then rises and fades.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/data/big_amount.hpp"

namespace eng {
class GameObject;
}

namespace game {

class FloatingText : public eng::Component {
  LK_COMPONENT(FloatingText)
  LK_FIELDS(canvas, textTemplate, startColor, idText, areaLevel)

 public:
  eng::Ref<eng::GameObject> canvas;
  std::string textTemplate;  // template path of one text; it must carry a text label
  eng::Color startColor = eng::Color::White();
  int idText = 0;
  int areaLevel = 0;
  int count = 1;  // texts per burst

  void StartMoveText(int id, int level, eng::BigAmount rateX);
  // The same rise for any message, from a world point (a collected tip's "+amount").
  void ShowText(std::string message, eng::Vec3 worldPosition);

 protected:
  void Start() override;

 private:
  eng::Routine Burst(std::string message, eng::Vec3 worldPosition, int texts);
  eng::Routine OneText(std::string message, eng::Vec3 worldPosition);
};

}  // namespace game
