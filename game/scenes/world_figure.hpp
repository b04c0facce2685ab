#pragma once
// Parts of the figures and coins the scenes build in the world: a named point, a picture on it,
// and a tip coin that pays when tapped.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/input/circle_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/presentation/floating_text.hpp"
#include "game/scenes/world_label.hpp"

namespace game::figure {

// The pivot of a picture that stands on its feet (its bottom centre).
inline constexpr eng::Vec2 kFeet{0.5f, 0};

// A child of `parent` at `at`, in its parent's space.
eng::GameObject& Point(eng::GameObject& parent, const std::string& name, eng::Vec3 at);
// A sprite on `object`, `size` world units, layered at `order`.
eng::SpriteRenderer& Picture(eng::GameObject& object, const std::string& sprite, eng::Vec2 size,
                             int order, eng::Vec2 pivot = {0.5f, 0.5f});

// Where a tip coin's parts lie on its root, world units.
struct TipCoinLook {
  const char* sprite = "";
  eng::Vec2 coinSize;
  eng::Vec3 coinAt;
  float tapRadius = 0;
  eng::Vec3 amountAt;
  float amountFont = 0;
  eng::Vec2 amountSize;
  int order = 0;  // the amount lies one above, the burst two
};

// Puts a tip coin on `root`: `Coin` is the scene's coin controller, with its `_coinGO`,
// `tipCoinText`, `orderParticleSystem` and `floatingText`.
template <class Coin>
Coin& BuildTipCoin(eng::GameObject& root, const TipCoinLook& look,
                   const eng::Ref<eng::ParticleSystem>& burst,
                   const eng::Ref<FloatingText>& rising) {
  Coin& coin = root.AddComponent<Coin>();
  auto& tap = root.AddComponent<eng::CircleCollider2D>();
  tap.radius = look.tapRadius;
  tap.offset = {look.coinAt.x, look.coinAt.y};

  eng::GameObject& visible = Point(root, "Coin", look.coinAt);
  Picture(visible, look.sprite, look.coinSize, look.order);
  coin.tipCoinText = WorldNumber(Point(visible, "Amount", look.amountAt - look.coinAt),
                                 look.amountFont, look.amountSize, look.order + 1);
  coin._coinGO = visible;
  coin.orderParticleSystem = burst;
  coin.floatingText = rising;
  return coin;
}

}  // namespace game::figure
