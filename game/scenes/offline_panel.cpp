#include "game/scenes/offline_panel.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/economy/offline_earnings.hpp"
#include "game/economy/popup_remove.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;

// The panel over a dimmed screen: the note, the coin and the amount, the Collect button at the
// bottom; the toast that says what was collected shows where the button was.
struct OfflinePanelLayout {
  eng::Vec2 panel{880, 760};
  ui::Box note{Anchor::TopStretch, {0, -10}, {0, 130}};
  ui::Box coin{Anchor::Center, {-230, 40}, {150, 150}};
  ui::Box amount{Anchor::Center, {70, 40}, {440, 150}};
  float amountFont = 110;
  ui::Box collect{Anchor::Bottom, {0, 10}, {440, 150}};
  ui::Box toast{Anchor::Center, {0, -120}, {800, 140}};
  float toastFont = 96;
};
constexpr OfflinePanelLayout kOfflinePanel;

}  // namespace

OfflineEarnings& BuildOfflineEarningsPanel(eng::World& world) {
  const OfflinePanelLayout& at = kOfflinePanel;
  eng::Canvas& canvas = ui::MakeCanvas(world, "OfflineEarningsCanvas", kOfflineCanvasOrder);
  eng::GameObject& root = canvas.gameObject();
  // Stays active: the pause and quit hooks must run while the panel is hidden.
  OfflineEarnings& offline = root.AddComponent<OfflineEarnings>();

  // Only collecting closes the panel, so an offer cannot be dismissed and lost.
  ui::Popup popup = ui::MakePopup(root, "PanelOfflineEarnings", "Welcome back!", at.panel, false);
  popup.close.gameObject().SetActive(false);
  offline.panelOfflineEarnings = popup.root;

  eng::Text& note =
      ui::Label(popup.content, "Note", "Your ponds kept earning while you were away", at.note);
  note.wrap = true;
  ui::Picture(popup.content, "Coin", "coin_icon", at.coin);
  eng::Text& amount = ui::NumberLabel(popup.content, "EarningsText", "0", at.amount, at.amountFont);
  amount.alignment = eng::TextAlign::Left;
  offline.earningsText = &amount;

  // Where the Collect button was, so the tap answers where it landed.
  eng::Text& toastText = ui::NumberLabel(root, "OfflineCollected", "+0", at.toast, at.toastFont);
  toastText.setColor(palette::kGold);
  eng::GameObject& toast = toastText.gameObject();
  toast.AddComponent<PopupRemove>();
  toast.SetActive(false);

  eng::Button& collect =
      ui::MakeButton(popup.content, "CollectButton", "Collect", at.collect, palette::kGrassDark);
  eng::Ref<OfflineEarnings> offlineRef(offline);
  eng::Ref<eng::GameObject> panelRef(popup.root);
  eng::Ref<eng::Text> toastRef(toastText);
  collect.AddClickAction(offline, "OfflineEarnings.PurchaseEarnings",
                         [offlineRef, panelRef, toastRef] {
                           const std::string shown =
                               "+" + NumberFormatter::FormatBigNumber(offlineRef->earningsCaunt());
                           offlineRef->PurchaseEarnings();
                           panelRef->SetActive(false);
                           toastRef->setText(shown);
                           toastRef->gameObject().SetActive(true);
                         });
  return offline;
}

}  // namespace game
