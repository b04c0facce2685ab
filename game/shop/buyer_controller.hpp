#pragma once
// A buyer figure of the pond world. It shows the second product picture when it starts; its
// other fields are authored but drive nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace game {

enum class BuyerState { Empty = 0, Waiting = 1, Full = 2 };
std::string_view EnumName(BuyerState state);

class BuyerController : public eng::Component {
  LK_COMPONENT(BuyerController)
  LK_FIELDS(spriteRendererProducts, productsSprite, speechBubble, amountProductsText, emojisBuyer,
            speedBuyer, buyerState)

 public:
  eng::Ref<eng::SpriteRenderer> spriteRendererProducts;
  std::vector<std::string> productsSprite;
  eng::Ref<eng::GameObject> speechBubble;
  eng::Ref<eng::Text> amountProductsText;
  std::vector<eng::Ref<eng::GameObject>> emojisBuyer;
  float speedBuyer = 0;
  BuyerState buyerState = BuyerState::Empty;

 protected:
  void Start() override;
};

}  // namespace game
