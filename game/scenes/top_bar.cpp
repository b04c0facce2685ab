/*
 * Builds the coin and crystal counters and wires both to one BankUI on the bar. Each counter is a
 * rounded panel with an icon, a number label and a ScalingText on that label, and the BankUI is
 * handed the address of both the label and its ScalingText. The coin panel also carries a button
 * whose press calls an AnotherScript that sits on the button itself.
 */
#include "game/scenes/top_bar.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/another_script.hpp"
#include "game/economy/bank_ui.hpp"
#include "game/presentation/scaling_text.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {

BankUI& BuildTopBar(eng::GameObject& canvas) {
  using ui::Anchor;
  eng::GameObject& bar = ui::Node(canvas, "TopBar", Anchor::TopStretch, {0, 0}, {0, 170});
  BankUI& bank = bar.AddComponent<BankUI>();

  // Radius 57 is half the height of 114, which makes the ends round. On a canvas 1080 wide the
  // coins end at 24 + 540 = 564 and the crystals begin at 1080 - 424 = 656, so 92 units stay free
  // between them.
  eng::Image& coinsBack = ui::Panel(bar, "Coins", Anchor::TopLeft, {24, -28}, {540, 114},
                                    palette::kInk.WithAlpha(0.85f), 57);
  coinsBack.outlineWidth = 0;
  ui::Picture(coinsBack.gameObject(), "Icon", "coin_icon", Anchor::Left, {8, 0}, {100, 100});
  eng::Text& coins = ui::NumberLabel(coinsBack.gameObject(), "CoinsText", "0", Anchor::Left,
                                     {122, 0}, {300, 100}, ui::kBarNumberText);
  coins.alignment = eng::TextAlign::Left;
  bank.coinsText = &coins;
  bank.scalingCoinsText = &coins.gameObject().AddComponent<ScalingText>();

  eng::Button& add =
      ui::MakeButton(coinsBack.gameObject(), "AddCurrency", "+", Anchor::Right, {-4, 0},
                     {ui::kMinTouch - 14, ui::kMinTouch - 14}, palette::kGrassDark);
  AnotherScript& script = add.gameObject().AddComponent<AnotherScript>();
  eng::Ref<AnotherScript> scriptRef(script);
  // Comes on top of the click sound that MakeButton has already added.
  add.AddClickAction(script, "AnotherScript.AddValue", [scriptRef] { scriptRef->AddValue(); });

  eng::Image& crystalsBack = ui::Panel(bar, "Crystals", Anchor::TopRight, {-24, -28}, {400, 114},
                                       palette::kInk.WithAlpha(0.85f), 57);
  crystalsBack.outlineWidth = 0;
  ui::Picture(crystalsBack.gameObject(), "Icon", "crystal_icon", Anchor::Left, {8, 0}, {100, 100});
  eng::Text& crystals = ui::NumberLabel(crystalsBack.gameObject(), "CrystalsText", "0",
                                        Anchor::Left, {122, 0}, {270, 100}, ui::kBarNumberText);
  crystals.alignment = eng::TextAlign::Left;
  bank.crystalsText = &crystals;
  bank.scalingCrystalsText = &crystals.gameObject().AddComponent<ScalingText>();
  return bank;
}

}  // namespace game
