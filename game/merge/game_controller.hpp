#pragma once
// The merge board's controller: one face over the board model and its saved form, the drag, the
// upgrade track, the idle hint and item generation. It reads the finger each frame and sends
// each touch to the piece it concerns.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/flow/routine.hpp"
#include "game/merge/board_model.hpp"
#include "game/merge/game_resources.hpp"
#include "game/merge/idle_hint.hpp"
#include "game/merge/item_data.hpp"
#include "game/merge/item_drag.hpp"
#include "game/merge/item_generation.hpp"
#include "game/merge/track_upgrade.hpp"
#include "game/presentation/camera_drag_holder.hpp"

namespace game {

class BounceAnimation;
class ItemInfo;
class Slot;

class GameController : public eng::Component, public CameraDragHolder {
  LK_COMPONENT(GameController)

 public:
  static constexpr float idleThreshold = IdleHint::idleThreshold;

  // The single board controller of the current world, or null.
  static GameController* instance();

  std::vector<eng::Ref<Slot>> slots;        // the board, in slot-number order
  std::vector<eng::Ref<Slot>> slotsScroll;  // the track, by family position
  std::vector<GameResourcesRef> gameResourcesList;
  eng::Ref<BounceAnimation> bounceAnimation;
  std::vector<int> resourcesIndexes{0, 1, 2, 3, 4, 5, 6, 0};

  // The item held by the finger, or null.
  const eng::Ref<ItemInfo>& carryingItem() const { return drag_.carryingItem(); }
  // A carried item keeps every press from the camera.
  bool HoldsCameraDrag() const override { return static_cast<bool>(drag_.carryingItem()); }
  // The full board slots and their items, as last saved.
  const std::vector<ItemData>& itemDataList() const { return board_.itemDataList(); }
  const std::vector<eng::Ref<Slot>>& slotReferences() const { return board_.slotReferences(); }
  bool isGeneratingItems() const { return generation_.isGeneratingItems(); }
  int generationIndex() const { return generation_.generationIndex(); }

  Slot* GetSlotById(int slotId) const { return board_.GetSlotById(slotId); }
  bool AllSlotsOccupied() const { return board_.AllSlotsOccupied(); }
  void UpdateItemDataList() { board_.UpdateItemDataList(); }
  void LoadSlotData() { board_.LoadSlotData(world()); }
  void SaveSlotData() { board_.SaveSlotData(world()); }

  // --- touch (the pointer's world position) ---
  void SendRayCast();
  void OnItemSelected();
  void OnItemMergedWithTarget(int targetSlotId) { drag_.OnItemMergedWithTarget(targetSlotId); }
  void OnItemCarryFail() { drag_.OnItemCarryFail(); }
  void OnItemCarryFailSlot(int value) { drag_.OnItemCarryFailSlot(value); }
  void HandleIdleTime() { idleHint_.HandleIdleTime(world()); }
  void HighlightDuplicateItems() { idleHint_.HighlightDuplicateItems(world()); }
  void ResetIdleTimer() { idleHint_.ResetIdleTimer(); }

  // --- generation ---
  void GenerateFiveRandomItems() { generation_.GenerateFiveRandomItems(); }
  void GenerateFiveRandomItemsTest() { generation_.GenerateFiveRandomItemsTest(); }
  void PlaceRandomItem() { generation_.PlaceRandomItem(); }
  void PlaceItemInSlotTutorial(int specificSlotIndex) {
    generation_.PlaceItemInSlotTutorial(specificSlotIndex);
  }
  void ChangeTwoRandomValuesToZero(std::vector<int>& array) {
    generation_.ChangeTwoRandomValuesToZero(array);
  }
  eng::Routine GenerateItemsWithConsistentDelay() {
    return generation_.GenerateItemsWithConsistentDelay();
  }

  // The fields as the runner names them, whichever piece keeps them.
  void InspectFields(eng::Inspector& inspector) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Touch(Slot* hit);
  eng::Vec3 PointerWorldPosition() const;
  Slot* SlotUnderPointer() const;

  // After the scene fields above, which the pieces read.
  BoardModel board_{slots, gameResourcesList};
  ItemDrag drag_{*this, board_, slotsScroll};
  TrackUpgrade track_{drag_};
  IdleHint idleHint_{board_};
  ItemGeneration generation_{*this, board_, resourcesIndexes, bounceAnimation};
};

}  // namespace game
