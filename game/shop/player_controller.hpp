#pragma once
// A player figure of the pond world. It shows the second product picture when it starts; its
// other fields are authored but drive nothing.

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

enum class PlayerState { Empty = 0, Waiting = 1, Full = 2 };
std::string_view EnumName(PlayerState state);

class PlayerController : public eng::Component {
  LK_COMPONENT(PlayerController)
  LK_FIELDS(spriteRendererProducts, productsSprite, priseProductsText, emojisPlayer,
            particleSystemCoin, speedPlayer, playerState)

 public:
  eng::Ref<eng::SpriteRenderer> spriteRendererProducts;
  std::vector<std::string> productsSprite;
  eng::Ref<eng::Text> priseProductsText;
  std::vector<eng::Ref<eng::GameObject>> emojisPlayer;
  eng::Ref<eng::ParticleSystem> particleSystemCoin;
  float speedPlayer = 0;
  PlayerState playerState = PlayerState::Empty;

 protected:
  void Start() override;
};

}  // namespace game
