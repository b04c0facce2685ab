#pragma once
// The merge board's controller: the slots and the upgrade track, the carried item, the list of
// items on the board, drag and merge, the idle hint, item generation, and the saved board.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/merge/game_resources.hpp"
#include "game/merge/item_data.hpp"
#include "game/presentation/camera_drag_holder.hpp"

namespace game {

class BounceAnimation;
class ItemInfo;
class Slot;

class GameController : public eng::Component, public CameraDragHolder {
  LK_COMPONENT(GameController)
  LK_FIELDS(slots, slotsScroll, gameResourcesList, currentResourcesIndex_, bounceAnimation,
            carryingItem_, slotDictionary_, itemDataList_, slotReferences_, idleTime_,
            isGeneratingItems_, generationIndex_, resourcesIndexes, itemCounts_, cauntItemBox_)

 public:
  static constexpr float idleThreshold = 10;

  // The single board controller of the current world, or null.
  static GameController* instance();

  std::vector<eng::Ref<Slot>> slots;        // the board, in slot-number order
  std::vector<eng::Ref<Slot>> slotsScroll;  // the track, by family position
  std::vector<GameResourcesRef> gameResourcesList;
  eng::Ref<BounceAnimation> bounceAnimation;
  std::vector<int> resourcesIndexes{0, 1, 2, 3, 4, 5, 6, 0};

  // The item held by the finger, or null.
  const eng::Ref<ItemInfo>& carryingItem() const { return carryingItem_; }
  // A carried item keeps every press from the camera.
  bool HoldsCameraDrag() const override { return static_cast<bool>(carryingItem_); }
  // The full board slots and their items, as last saved.
  const std::vector<ItemData>& itemDataList() const { return itemDataList_; }
  const std::vector<eng::Ref<Slot>>& slotReferences() const { return slotReferences_; }
  bool isGeneratingItems() const { return isGeneratingItems_; }
  int generationIndex() const { return generationIndex_; }

  Slot* GetSlotById(int slotId) const;
  bool AllSlotsOccupied() const;
  void UpdateItemDataList();
  void LoadSlotData();
  void SaveSlotData();

  // --- touch (the pointer's world position) ---
  void SendRayCast();
  void OnItemSelected();
  void OnItemMergedWithTarget(int targetSlotId);
  void OnItemCarryFail();
  void OnItemCarryFailSlot(int value);
  void HandleIdleTime();
  void HighlightDuplicateItems();
  void ResetIdleTimer() { idleTime_ = 0; }

  // --- generation ---
  void GenerateFiveRandomItems();
  void GenerateFiveRandomItemsTest();
  void PlaceRandomItem();
  void PlaceItemInSlotTutorial(int specificSlotIndex);
  void ChangeTwoRandomValuesToZero(std::vector<int>& array);
  eng::Routine GenerateItemsWithConsistentDelay();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // The carried item's data, kept while its copy is destroyed.
  struct Carried {
    int slotId;
    int level;
    ItemType type;
    int familyPosition;
  };
  Carried TakeCarried();
  void UseFamily(int familyPosition);
  void Touch(Slot* hit);
  void PickUp(Slot& slot);
  // The track slot is at least half inside the track's visible window (false without one).
  static bool InView(const Slot& track);
  void DropOnTrack(Slot& track);
  void ResetTrackFrames(const Carried& carried);
  void ReturnCarried(const Carried& carried, int level);
  int LastMergeLevel() const;
  eng::Vec3 PointerWorldPosition() const;
  Slot* SlotUnderPointer() const;

  int currentResourcesIndex_ = 0;
  eng::Ref<ItemInfo> carryingItem_;
  std::map<int, eng::Ref<Slot>> slotDictionary_;
  std::vector<ItemData> itemDataList_;
  std::vector<eng::Ref<Slot>> slotReferences_;  // the full board slots, as itemDataList_
  float idleTime_ = 0;
  bool isGeneratingItems_ = false;
  int generationIndex_ = 0;
  std::vector<int> itemCounts_{1, 1, 1, 1, 1, 1, 1, 1};
  int cauntItemBox_ = 0;
};

// How a slot-number entry of slotDictionary_ reads in an inspected field.
std::string FieldTextOf(const std::pair<const int, eng::Ref<Slot>>& entry);

}  // namespace game
