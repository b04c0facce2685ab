#pragma once
// The bar at the top of every scene: coins on the left, crystals on the right. It never scrolls.

namespace eng {
class GameObject;
}

namespace game {

class BankUI;

// Builds the bar under `canvas` (its top 170 units) with its BankUI, and a button beside the
// coins that adds currency (AnotherScript).
BankUI& BuildTopBar(eng::GameObject& canvas);

}  // namespace game
