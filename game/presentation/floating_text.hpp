#pragma once
// The text that rises over a pond when it is automated ("Automate") or
// renovated ("X" and the new factor), or over a collected tip coin: it pops to
// twice its size, shrinks back, then rises and fades.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/data/big_amount.hpp"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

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
  // A start point (screen pixels) above every text of this one still on the screen that the new
  // text would print over: two tips collected side by side rise one over the other.
  eng::Vec2 ClearOfOthers(eng::Vec2 start, const eng::Text& label) const;

  std::vector<eng::Ref<eng::Text>> live_;  // the texts still rising
};

}  // namespace game
