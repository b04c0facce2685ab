/*
 * Each frame picks one stop of the tutorial and lays the hand, the hole and the caption over its
 * control. LateUpdate has Choose walk the stops in order; the first that passes leaves its objects
 * in target_ and dragTo_, and Show turns these into screen rectangles for PlaceHand and
 * PlaceCaption. Both references last from frame to frame, which lets a carry keep the item it
 * started with. Rectangles are in pixels but the layout constants are in canvas units, so sizes go
 * through one scale factor.
 */
#include "game/tutorial/tutorial_pointer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/world.hpp"
#include "engine/input/collider_2d.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/item_info.hpp"
#include "game/merge/slot.hpp"
#include "game/presentation/popup_on_top.hpp"
#include "game/tutorial/find_named.hpp"

namespace game {
namespace {

// What the player sees of the object on the screen, in pixels.
std::optional<eng::Rect> ScreenRectOf(const eng::World& world, const eng::GameObject& object) {
  if (const auto* rect = object.GetComponent<eng::RectTransform>()) return rect->ScreenRect();
  const auto* collider = object.GetComponentInChildren<eng::Collider2D>();
  const eng::Camera* camera = eng::Camera::Main(world);
  if (!collider || !camera) return std::nullopt;
  // An object of the world has no rectangle of its own, so two opposite corners of its collider go
  // through the camera. Taking the smaller coordinate and the absolute difference keeps width and
  // height positive whichever corner lands lower on the screen.
  const eng::Rect bounds = collider->WorldBounds();
  const eng::Vec3 low = camera->WorldToScreenPoint({bounds.x, bounds.y, 0});
  const eng::Vec3 high =
      camera->WorldToScreenPoint({bounds.x + bounds.width, bounds.y + bounds.height, 0});
  return eng::Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                   std::abs(high.y - low.y)};
}

// A touch at the middle of the control reaches it: nothing of the interface lies over it (a
// popup, a bar the world has scrolled under).
bool Reachable(eng::World& world, const eng::GameObject& object) {
  const std::optional<eng::Rect> rect = ScreenRectOf(world, object);
  if (!rect) return false;
  // Only the centre is tested, so a control covered at its edges still counts as reachable. An
  // interface control needs a hit on itself, a descendant or an ancestor, and no hit at all fails
  // it; a world object is the reverse and needs the interface to be missed.
  const eng::GameObject* hit = world.Service<eng::EventSystem>().UiHitAt(rect->center());
  if (object.GetComponent<eng::RectTransform>()) {
    return hit && (hit == &object || hit->IsChildOf(object) || object.IsChildOf(*hit));
  }
  return hit == nullptr;
}

// Shown, and taking a touch if it is a button or a tap area.
bool Usable(const eng::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  if (const auto* button = object.GetComponent<eng::Button>(); button && !button->IsInteractable())
    return false;
  if (const auto* collider = object.GetComponent<eng::Collider2D>();
      collider && !collider->isActiveAndEnabled())
    return false;
  return true;
}

// Eases from 0 to 1 with no speed at either end: 0.25 gives 0.156, 0.5 gives 0.5. The clamp holds
// the result at 0 or 1 outside that range, which PlaceHand uses for its pauses.
float SmoothStep(float t) {
  t = eng::Clamp01(t);
  return t * t * (3 - 2 * t);
}

}  // namespace

// Restarts the hand's cycle from its first phase; a later change of stop does not restart it.
void TutorialPointer::OnEnable() {
  shownSince_ = world().time();
  target_ = nullptr;
  dragTo_ = nullptr;
}

void TutorialPointer::OnDisable() {
  target_ = nullptr;
  dragTo_ = nullptr;
}

// The track's order decides: the first track slot at index 0 that has a full board slot of the
// same type, also at index 0, wins. On failure target_ and dragTo_ keep their old values, and the
// caller has to replace or clear them.
bool TutorialPointer::FindOnBoard() {
  const GameController* board = GameController::instance();
  if (!board) return false;
  for (const eng::Ref<Slot>& track : board->slotsScroll) {
    if (!track || track->currentItemIndex() != 0) continue;
    for (const eng::Ref<Slot>& slot : board->slots) {
      if (!slot || slot->state() != SlotState::Full || slot->currentItemIndex() != 0 ||
          slot->slotType() != track->slotType())
        continue;
      // Choose comes here every frame, so the scroll is sent only when the destination changes;
      // otherwise it would be repeated for as long as the stop is shown.
      if (dragTo_.get() != &track->gameObject() && track->gameResources) {
        // Brings the family's slot into the track's view, as picking the item up would.
        MetagameEventManager::SendScrollControllerMerge(track->gameResources->scrollPosition);
      }
      target_ = slot->gameObject();
      dragTo_ = track->gameObject();
      return true;
    }
  }
  return false;
}

eng::GameObject* TutorialPointer::OpenPopupClose() {
  // A close button that lies under another popup fails Reachable, so the search goes on to one the
  // player can touch.
  for (const PopupOnTop* popup : world().FindObjectsOfType<PopupOnTop>()) {
    eng::GameObject* close = popup->gameObject().Find(kPopupClose);
    if (close && Usable(*close) && Reachable(world(), *close)) return close;
  }
  return nullptr;
}

bool TutorialPointer::Choose(const PointerStop*& chosen) {
  // Three entries per stop, so stop 2 has its target at 6, its destination at 7 and its condition
  // at 8. A name is searched for only while its entry is null, which spares a scene search per
  // frame; changing a stop's names later does not drop what was already found.
  resolved_.resize(stops.size() * 3);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const PointerStop& stop = stops[i];
    if (stop.closesPopup) {
      eng::GameObject* close = OpenPopupClose();
      if (!close) continue;
      target_ = close;
      dragTo_ = nullptr;
      chosen = &stop;
      return true;
    }
    if (stop.boardToTrack) {
      if (!FindOnBoard()) continue;
      chosen = &stop;
      return true;
    }
    const std::string* names[] = {&stop.target, &stop.dragTo, &stop.when};
    for (std::size_t k = 0; k < 3; ++k) {
      eng::Ref<eng::GameObject>& found = resolved_[i * 3 + k];
      if (!found && !names[k]->empty()) found = FindNamed(world(), *names[k]);
    }
    eng::GameObject* target = resolved_[i * 3].get();
    eng::GameObject* to = resolved_[i * 3 + 1].get();
    eng::GameObject* when = resolved_[i * 3 + 2].get();
    if (!target || !Usable(*target) || !Reachable(world(), *target)) continue;
    // An empty name asks for nothing, but a name that finds no object, or an inactive one, rules
    // the stop out.
    if (!stop.dragTo.empty() && (!to || !to->activeInHierarchy())) continue;
    if (!stop.when.empty() && (!when || !when->activeInHierarchy())) continue;
    target_ = target;
    dragTo_ = to;
    chosen = &stop;
    return true;
  }
  return false;
}

void TutorialPointer::LateUpdate() {
  const PointerStop* stop = nullptr;
  // While the player carries an item the hand keeps to the item it showed.
  const GameController* board = GameController::instance();
  // Choose is passed over during a carry, so target_ and dragTo_ stay as they were before the item
  // was picked up. Without a target already shown, or without a board stop in the list, the normal
  // choice runs.
  const bool carrying = board && board->carryingItem() && target_;
  if (carrying) {
    for (const PointerStop& s : stops) {
      if (s.boardToTrack) stop = &s;
    }
  }
  if (!stop && !Choose(stop)) {
    target_ = nullptr;
    dragTo_ = nullptr;
    Hide();
    return;
  }
  Show(*stop);
}

void TutorialPointer::Hide() {
  for (eng::GameObject* part :
       {dim.get(), hole ? &hole->gameObject() : nullptr, hand ? &hand->gameObject() : nullptr,
        captionPanel ? &captionPanel->gameObject() : nullptr}) {
    // Runs every frame while no stop is usable, so parts already off are left alone.
    if (part && part->activeSelf()) part->SetActive(false);
  }
}

void TutorialPointer::Show(const PointerStop& stop) {
  const std::optional<eng::Rect> from = target_ ? ScreenRectOf(world(), *target_) : std::nullopt;
  if (!from) {
    Hide();
    return;
  }
  const std::optional<eng::Rect> to = dragTo_ ? ScreenRectOf(world(), *dragTo_) : std::nullopt;
  const eng::Screen& screen = world().Service<eng::Screen>();
  const float scale =
      eng::Canvas::ScaleFor(eng::Canvas::kReferenceResolution, screen.width(), screen.height());

  if (dim && dim->activeSelf() != stop.dims) dim->SetActive(stop.dims);
  if (hole) {
    if (!hole->gameObject().activeSelf()) hole->gameObject().SetActive(true);
    const eng::Vec2 centre = from->center();
    hole->transform().setPosition({centre.x, centre.y, 0});
    // Pixels become canvas units before the padding is added: a control 200 pixels wide at scale 2
    // gives 100 + 36 = 136 units.
    const eng::Vec2 size{from->width / scale + 2 * kHolePadding,
                         from->height / scale + 2 * kHolePadding};
    const eng::Vec2 now = hole->sizeDelta();
    if (std::abs(now.x - size.x) > 0.5f || std::abs(now.y - size.y) > 0.5f)
      hole->setSizeDelta(size);
  }
  PlaceHand(*from, to ? &*to : nullptr, scale);
  PlaceCaption(stop, *from, scale);
}

void TutorialPointer::PlaceHand(const eng::Rect& from, const eng::Rect* to, float scale) {
  if (!hand) return;
  if (!hand->gameObject().activeSelf()) hand->gameObject().SetActive(true);
  const float t = static_cast<float>(world().time() - shownSince_);
  eng::Vec2 tip = from.center();
  float size = 1;
  if (to) {
    // Press on the item, carry it across, rest on the slot, and again.
    const float p = std::fmod(t, kDragPeriod);
    // The item is pressed until 0.3 s, carried until 1.3 s and rests on the slot until the period
    // ends at 1.8 s.
    const float carried = SmoothStep((p - 0.3f) / 1.0f);
    tip = eng::Lerp(from.center(), to->center(), carried);
    size = p < 0.3f ? 0.92f : 1.0f;
  } else {
    // Rests beside the control, moves in to touch it, and back.
    const float p = std::fmod(t, kTapPeriod) / kTapPeriod;
    const float away = 0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * p);
    // Dividing by the root of 2 makes the slanted path kTapTravel long: at scale 1 the hand starts
    // about 28 pixels right of and below the centre, and touches it at half the period.
    const float diagonal = kTapTravel * away * scale / std::numbers::sqrt2_v<float>;
    tip += eng::Vec2{diagonal, -diagonal};
    size = 1 - 0.08f * (1 - away);
  }
  const eng::Screen& screen = world().Service<eng::Screen>();
  const float margin = kEdgeMargin * scale;
  // The inner max keeps the upper bound from falling below the lower one on a very small screen,
  // which std::clamp does not allow.
  tip.x = std::clamp(tip.x, margin, std::max(margin, static_cast<float>(screen.width()) - margin));
  tip.y = std::clamp(tip.y, margin, std::max(margin, static_cast<float>(screen.height()) - margin));
  hand->transform().setPosition({tip.x, tip.y, 0});
  hand->transform().setLocalScale({size, size, 1});
}

void TutorialPointer::PlaceCaption(const PointerStop& stop, const eng::Rect& near, float scale) {
  if (!captionPanel || !caption) return;
  const bool shown = !stop.caption.empty();
  if (captionPanel->gameObject().activeSelf() != shown) captionPanel->gameObject().SetActive(shown);
  if (!shown) return;
  if (caption->text() != stop.caption) {
    caption->setText(stop.caption);
    // As wide as the words need (bold letters run about 0.62 of the font size), so that it
    // covers as little as it can.
    const float words = static_cast<float>(stop.caption.size()) * caption->fontSize * 0.62f;
    // Twenty characters at font size 40 give 496 + 80 = 576 units; forty would give 1072 and are
    // held to 1000. The height stays as laid out.
    const eng::Vec2 size = captionPanel->sizeDelta();
    captionPanel->setSizeDelta({std::min(kCaptionMaxWidth, words + 80), size.y});
  }
  const eng::Screen& screen = world().Service<eng::Screen>();
  const float screenHeight = static_cast<float>(screen.height());
  const float width = captionPanel->sizeDelta().x * scale;
  const float height = captionPanel->sizeDelta().y * scale;
  // Below the hand, which hangs below and right of the control; above the control when that
  // would go under the bottom bar.
  const float belowHand = near.center().y - (kHandReach + kTapTravel) * scale - height / 2;
  const float aboveControl = near.y + near.height + (kHolePadding + 24) * scale + height / 2;
  // A carry crosses the screen below the control: the caption stays above it.
  const bool below = !dragTo_ && belowHand - height / 2 >= kBottomClear * scale;
  // Both candidates are centre heights, with y growing upwards. At scale 1, a control centred at
  // 600 with a caption 100 high gives 320, whose lower edge of 270 clears 230; centred at 550 the
  // edge is 220, so the caption goes above.
  float y = below ? belowHand : aboveControl;
  y = std::clamp(y, height / 2, std::max(height / 2, screenHeight - height / 2));
  // Kept a margin inside the screen's edges, as every panel is.
  const float half = width / 2 + kCaptionMargin * scale;
  // A caption too wide for the screen keeps its left margin and runs over on the right.
  const float x =
      std::clamp(near.center().x, half, std::max(half, static_cast<float>(screen.width()) - half));
  captionPanel->transform().setPosition({x, y, 0});
}

}  // namespace game
