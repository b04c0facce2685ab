/*
 * Builds one canvas that carries two ways of reporting on the save: a banner that lets taps
 * through, and a popup the player closes with OK. Both live under one root that outlives scene
 * loads, so the SaveStatusBanner on that root can keep pointing at them. The builder only creates
 * and wires the parts; both texts start empty and are reached later through the component's
 * fields.
 */
#include "game/scenes/save_status_overlay.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/save_status_banner.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;

struct OverlayLayout {
  ui::Box banner{Anchor::Top, {0, -182}, {1000, 150}};  // just below the top bar's 170
  // A size delta on a rectangle that fills the banner: 1000 x 150 less 48 x 16 leaves 952 x 134
  // for the text.
  eng::Vec2 bannerTextSize{-48, -16};                   // inside the banner's edges
  float bannerText = 40;
  eng::Vec2 noticeSize{900, 900};
  ui::Box noticeText{Anchor::Stretch, {0, 80}, {0, -160}};
  ui::Box ok{Anchor::Bottom, {0, 10}, {320, 130}};
};
constexpr OverlayLayout kLayout;

}  // namespace

SaveStatusBanner& BuildSaveStatusOverlay(eng::World& world) {
  const eng::World::BuildScope scope(world);  // woken once the references are set
  eng::Canvas& canvas = ui::MakeCanvas(world, "SaveStatus", kSaveStatusCanvasOrder);
  eng::GameObject& root = canvas.gameObject();
  world.DontDestroyOnLoad(root);
  SaveStatusBanner& status = root.AddComponent<SaveStatusBanner>();

  eng::Image& banner = ui::Panel(root, "SaveBanner", kLayout.banner, palette::kAlert);
  // It reports; it must not take the taps meant for the world under it.
  banner.raycastTarget = false;
  eng::Text& bannerText =
      ui::NumberLabel(banner.gameObject(), "SaveBannerText", "", ui::kFill, kLayout.bannerText);
  // Long messages break into lines at the fixed font size of 40 instead of shrinking to fit one
  // line.
  bannerText.wrap = true;
  bannerText.shrinkToFit = false;
  eng::RectTransform& textRect = eng::EnsureRectTransform(bannerText.gameObject());
  textRect.setSizeDelta(kLayout.bannerTextSize);
  banner.gameObject().SetActive(false);
  status.banner = banner.gameObject();
  status.bannerText = &bannerText;

  ui::Popup notice = ui::MakePopup(root, "SaveKeptAside", "A new game", kLayout.noticeSize, false);
  eng::Text& noticeText = ui::Label(notice.content, "SaveKeptAsideText", "", kLayout.noticeText);
  noticeText.wrap = true;
  noticeText.shrinkToFit = false;
  eng::Button& ok =
      ui::MakeButton(notice.content, "SaveKeptAsideOk", "OK", kLayout.ok, palette::kGrassDark);
  // The click keeps a Ref and tests it, so a tap does nothing once the popup is gone.
  eng::Ref<eng::GameObject> noticeRoot(notice.root);
  ok.AddClickAction(status, "SaveStatusBanner.CloseNotice", [noticeRoot] {
    if (noticeRoot) noticeRoot->SetActive(false);
  });
  status.notice = notice.root;
  status.noticeText = &noticeText;
  return status;
}

}  // namespace game
