#pragma once
// The pond shop in the pond scene's world, beside pond 1: a floor under an awning, a shelf with
// one product per pond, a counter with a row of waiting spots in front of it, six sellers behind
// it (seller 0 from the start), the spawn point and the exit at the right edge. Also the
// templates of a customer ("Prefabs/Customer", named "Customer") and of a tip coin
// ("Prefabs/TipCoin", named "TipCoin").

#include <string_view>

#include "engine/core/math.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

struct PondContent;

inline constexpr std::string_view kCustomerTemplate = "Prefabs/Customer";
inline constexpr std::string_view kTipCoinTemplate = "Prefabs/TipCoin";

// Where the shop's waiting spots stand, left to right, in world units.
int ShopSpotCount();
eng::Vec3 ShopSpotPosition(int spot);

// Builds the shop and registers its templates. `textCanvas` is where a collected tip's
// "+amount" rises.
eng::GameObject& BuildPondShop(eng::World& world, const PondContent& content,
                               eng::GameObject& textCanvas);

}  // namespace game
