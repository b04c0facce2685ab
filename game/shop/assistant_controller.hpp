#pragma once
// An assistant figure of the pond world. It shows the second product picture when it starts;
// its other fields are authored but drive nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace game {

class CircleSliderShopper;

enum class AssistantState { Empty = 0, Waiting = 1, Full = 2 };
std::string_view EnumName(AssistantState state);

class AssistantController : public eng::Component {
  LK_COMPONENT(AssistantController)
  LK_FIELDS(circleSliderShopper, spriteRendererProducts, productsSprite, priseProductsText,
            emojisAssistant, particleSystemCoin, speedPlayer, assistantState)

 public:
  eng::Ref<CircleSliderShopper> circleSliderShopper;
  eng::Ref<eng::SpriteRenderer> spriteRendererProducts;
  std::vector<std::string> productsSprite;
  eng::Ref<eng::Text> priseProductsText;
  std::vector<eng::Ref<eng::GameObject>> emojisAssistant;
  eng::Ref<eng::ParticleSystem> particleSystemCoin;
  float speedPlayer = 0;
  AssistantState assistantState = AssistantState::Empty;

 protected:
  void Start() override;
};

}  // namespace game
