#include "game/scenes/top_bar.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/another_script.hpp"
#include "game/economy/bank_ui.hpp"
#include "game/economy/scaling_text.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;
using ui::Box;

// The counters pulse to 1.2 times their size from their left edge (ScalingText), so each number's
// box leaves that much room before the "+" or the panel's end: the widest amount ("999.9zz"),
// shrunk to its box, stays clear of both at the top of the pulse.
struct TopBarLayout {
  Box bar{Anchor::TopStretch, {0, 0}, {0, 170}};
  float radius = 57;
  float backAlpha = 0.85f;
  Box coins{Anchor::TopLeft, {24, -28}, {600, 114}};
  Box crystals{Anchor::TopRight, {-24, -28}, {400, 114}};
  Box icon{Anchor::Left, {8, 0}, {100, 100}};
  Box coinsText{Anchor::Left, {122, 0}, {300, 100}};     // 1.2 x 300 ends at 482, the "+" at 490
  Box crystalsText{Anchor::Left, {122, 0}, {228, 100}};  // 1.2 x 228 ends at 396 of 400
  Box add{Anchor::Right, {-4, 0}, {ui::kMinTouch - 14, ui::kMinTouch - 14}};
};
constexpr TopBarLayout kTopBar;

}  // namespace

BankUI& BuildTopBar(eng::GameObject& canvas) {
  const TopBarLayout& at = kTopBar;
  eng::GameObject& bar = ui::Node(canvas, "TopBar", at.bar);
  BankUI& bank = bar.AddComponent<BankUI>();

  eng::Image& coinsBack =
      ui::Panel(bar, "Coins", at.coins, palette::kInk.WithAlpha(at.backAlpha), at.radius);
  coinsBack.outlineWidth = 0;
  ui::Picture(coinsBack.gameObject(), "Icon", "coin_icon", at.icon);
  eng::Text& coins =
      ui::NumberLabel(coinsBack.gameObject(), "CoinsText", "0", at.coinsText, ui::kBarNumberText);
  coins.alignment = eng::TextAlign::Left;
  bank.coinsText = &coins;
  bank.scalingCoinsText = &coins.gameObject().AddComponent<ScalingText>();

  eng::Button& add =
      ui::MakeButton(coinsBack.gameObject(), "AddCurrency", "+", at.add, palette::kGrassDark);
  AnotherScript& script = add.gameObject().AddComponent<AnotherScript>();
  eng::Ref<AnotherScript> scriptRef(script);
  add.AddClickAction(script, "AnotherScript.AddValue", [scriptRef] { scriptRef->AddValue(); });

  eng::Image& crystalsBack =
      ui::Panel(bar, "Crystals", at.crystals, palette::kInk.WithAlpha(at.backAlpha), at.radius);
  crystalsBack.outlineWidth = 0;
  ui::Picture(crystalsBack.gameObject(), "Icon", "crystal_icon", at.icon);
  eng::Text& crystals = ui::NumberLabel(crystalsBack.gameObject(), "CrystalsText", "0",
                                        at.crystalsText, ui::kBarNumberText);
  crystals.alignment = eng::TextAlign::Left;
  bank.crystalsText = &crystals;
  bank.scalingCrystalsText = &crystals.gameObject().AddComponent<ScalingText>();
  return bank;
}

}  // namespace game
