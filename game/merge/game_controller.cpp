/*
 * Turns pointer input into board actions and passes them to the drag, track, hint and generation
 * pieces, which work on one shared board model. A press or release finds the slot under the
 * pointer, and Touch then picks up, drops or returns an item. Changes to the board are saved as
 * soon as a carried item lands or goes back. Awake restores the saved board before Start numbers
 * the slots, which works because loading goes by list index, not by slot id.
 */
#include "game/merge/game_controller.hpp"

#include <stdexcept>

#include "engine/core/inspector.hpp"
#include "engine/core/world.hpp"
#include "engine/input/collider_2d.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/input/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "game/common/instance_face.hpp"
#include "game/common/single_instance.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/utils.hpp"

namespace game {

GameController* GameController::instance() {
  return InstanceOf<GameController>();
}

void GameController::InspectFields(eng::Inspector& inspector) const {
  inspector.Field("slots", slots);
  inspector.Field("slotsScroll", slotsScroll);
  inspector.Field("gameResourcesList", gameResourcesList);
  inspector.Field("currentResourcesIndex", generation_.currentResourcesIndex());
  inspector.Field("bounceAnimation", bounceAnimation);
  inspector.Field("carryingItem", drag_.carryingItem());
  inspector.Field("slotDictionary", board_.slotDictionary());
  inspector.Field("itemDataList", board_.itemDataList());
  inspector.Field("slotReferences", board_.slotReferences());
  inspector.Field("idleTime", idleHint_.idleTime());
  inspector.Field("isGeneratingItems", generation_.isGeneratingItems());
  inspector.Field("generationIndex", generation_.generationIndex());
  inspector.Field("resourcesIndexes", resourcesIndexes);
  inspector.Field("itemCounts", generation_.itemCounts());
  inspector.Field("cauntItemBox", generation_.cauntItemBox());
}

void GameController::Awake() {
  // An instance that fails the claim stops here, so it neither offers itself as the camera's drag
  // holder nor loads the board.
  if (!ClaimSingleInstance(*this)) return;
  OfferFace<CameraDragHolder>(*this);
  Utils::InitResources(
      gameResourcesList.at(static_cast<std::size_t>(generation_.currentResourcesIndex())));
  generation_.ReadGenerationIndex();
  LoadSlotData();
}

void GameController::Start() {
  board_.NumberSlots();
}

void GameController::Update() {
  // While items are being generated the whole frame is skipped: presses and releases are not
  // handled and idle time does not advance.
  if (generation_.isGeneratingItems()) return;
  const eng::Input& input = world().Service<eng::Input>();
  if (input.GetMouseButtonDown(0)) SendRayCast();
  // This follows the press test, so an item picked up in this frame already moves to the pointer
  // in the same frame.
  if (input.GetMouseButton(0) && drag_.carrying()) OnItemSelected();
  if (input.GetMouseButtonUp(0)) {
    SendRayCast();
    // Sent on every release, whether or not an item was carried.
    MetagameEventManager::SendItemArrowGreen();
  }
  HandleIdleTime();
  UpdateItemDataList();
}

eng::Vec3 GameController::PointerWorldPosition() const {
  const eng::Camera* camera = eng::Camera::Main(world());
  if (!camera) throw std::runtime_error("the merge board needs a main camera");
  eng::Vec3 p = camera->ScreenToWorldPoint(world().Service<eng::Input>().mousePosition());
  // Depth is dropped so that the carried item and the collider test both work in the z = 0 plane.
  p.z = 0;
  return p;
}

Slot* GameController::SlotUnderPointer() const {
  // The upgrade track lives in the user interface, drawn over the world: its slots are found by
  // the interface's hit test, the board's by a point test against the slots' colliders. Any
  // other interface element over the board hides the board from the touch.
  const eng::Vec2 screenPoint = world().Service<eng::Input>().mousePosition();
  if (eng::GameObject* ui = world().Service<eng::EventSystem>().UiHitAt(screenPoint)) {
    // An interface element outside any slot gives null, which Touch treats as a miss: a carried
    // item goes back to its origin.
    return ui->GetComponentInParent<Slot>();
  }
  eng::Collider2D* hit = eng::Physics2D::OverlapPoint(world(), PointerWorldPosition().xy());
  return hit ? hit->GetComponent<Slot>() : nullptr;
}

void GameController::SendRayCast() {
  Touch(SlotUnderPointer());
  UpdateItemDataList();
}

// Handles press and release alike; what happens depends on whether an item is carried and on the
// slot hit. Null means no slot was hit.
void GameController::Touch(Slot* hit) {
  if (!hit) {
    if (drag_.carrying()) {
      drag_.ReturnToOrigin();
      SaveSlotData();
    }
    return;
  }
  if (hit->position == SlotPosition::Scroll) {
    // Track slots only receive items; pressing one with nothing carried does nothing.
    if (!drag_.carrying()) return;
    if (hit->state() == SlotState::Full) {
      track_.Drop(world(), *hit);
    } else {
      // The track's slots stay full; should one not be, the item goes back rather than hang.
      drag_.ReturnToOrigin();
    }
    SaveSlotData();
    return;
  }
  if (!drag_.carrying()) {
    // Picking up does not save, so the store keeps the last settled board until the item is
    // dropped or returned.
    if (hit->state() == SlotState::Full) drag_.PickUp(*hit);
    return;
  }
  drag_.DropOnBoard(*hit);
  SaveSlotData();
}

void GameController::OnItemSelected() {
  drag_.OnItemSelected(PointerWorldPosition());
}

// --- pause and quit: the board is saved with a carried item back on its slot ---

void GameController::OnApplicationPause(bool paused) {
  // Resuming needs no work; only entering the pause saves.
  if (!paused) return;
  // The return must come before the save, which writes only what the slots hold.
  if (drag_.carrying()) drag_.ReturnToOrigin();
  SaveSlotData();
}

void GameController::OnApplicationQuit() {
  OnApplicationPause(true);
}

}  // namespace game
