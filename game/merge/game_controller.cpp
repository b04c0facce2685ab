#include "game/merge/game_controller.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/input/collider_2d.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/input/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/common/instance_face.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_int.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/item.hpp"
#include "game/merge/item_info.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/track_rules.hpp"
#include "game/merge/utils.hpp"
#include "game/presentation/bounce_animation.hpp"

namespace game {
namespace {

constexpr const char* kDummyTemplate = "Prefabs/ItemDummy";
constexpr float kCarriedScale = 1.5f;
constexpr float kCarrySpeed = 10;
constexpr float kHintScale = 1.03f;
constexpr eng::Vec3 kItemRestScale{1, 1, 1};  // items lie on their slots at scale 1
constexpr float kHintSeconds = 0.5f;
constexpr float kDropInterval = 0.25f;

eng::Vec3 MoveTowards(eng::Vec3 from, eng::Vec3 to, float maxStep) {
  const eng::Vec3 d = to - from;
  const float distance = d.Length();
  if (distance <= maxStep || distance == 0) return to;
  return from + d * (maxStep / distance);
}

}  // namespace

std::string FieldTextOf(const std::pair<const int, eng::Ref<Slot>>& entry) {
  return std::to_string(entry.first) + ": " + eng::FieldText(entry.second);
}

GameController* GameController::instance() {
  return InstanceOf<GameController>();
}

void GameController::Awake() {
  if (!ClaimSingleInstance(*this)) return;
  OfferFace<CameraDragHolder>(*this);
  Utils::InitResources(gameResourcesList.at(static_cast<std::size_t>(currentResourcesIndex_)));
  generationIndex_ = ReadIntIn(world().store(), keys::kGenerationIndex, 0, 0,
                               static_cast<int>(gameResourcesList.size()));
  LoadSlotData();
}

void GameController::Start() {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->id = static_cast<int>(i);
    slotDictionary_[static_cast<int>(i)] = slots[i];
  }
}

Slot* GameController::GetSlotById(int slotId) const {
  const auto it = slotDictionary_.find(slotId);
  return it == slotDictionary_.end() ? nullptr : it->second.get();
}

bool GameController::AllSlotsOccupied() const {
  for (const auto& slot : slots) {
    if (slot->state == SlotState::Empty) return false;
  }
  return true;
}

void GameController::UpdateItemDataList() {
  itemDataList_.clear();
  slotReferences_.clear();
  for (const auto& slot : slots) {
    if (slot->state != SlotState::Full) continue;
    itemDataList_.emplace_back(slot->slotType, slot->currentItemIndex());
    slotReferences_.push_back(slot);
  }
}

void GameController::LoadSlotData() {
  const eng::SettingsStore& store = world().store();
  for (std::size_t n = 0; n < slots.size(); ++n) {
    const int slotNumber = static_cast<int>(n);
    const int level = store.GetInt(keys::SlotItemId(slotNumber), -1);
    if (level == -1) continue;
    const int position = store.GetInt(keys::SlotItemIndex(slotNumber), 0);
    const int typeValue = store.GetInt(keys::SlotItemType(slotNumber), 0);
    // A slot that names something the content does not have stays empty; the rest still load.
    const bool knownFamily =
        position >= 0 && static_cast<std::size_t>(position) < gameResourcesList.size();
    const GameResourcesRef family =
        knownFamily ? gameResourcesList[static_cast<std::size_t>(position)] : nullptr;
    if (!family || level < 0 || level >= family->levelCount()) {
      world().log().Error(fmt::format(
          "Slot_{0}: the stored item (family position {1}, type {2}, level {3}) is not in the "
          "content; the slot is left empty",
          n, position, typeValue, level));
      continue;
    }
    // The family is found by its position; a type that names another family would make an item
    // that looks like one family and merges as another.
    if (static_cast<int>(family->itemType) != typeValue) {
      world().log().Error(fmt::format(
          "Slot_{0}: the stored item type {1} disagrees with family {2} at position {3}; the "
          "slot is left empty",
          n, typeValue, family->ToString(), position));
      continue;
    }
    Utils::InitResources(family);
    slots[n]->CreateItem(level, position, family->itemType, 0);
  }
  UpdateItemDataList();
}

void GameController::SaveSlotData() {
  eng::SettingsStore& store = world().store();
  for (std::size_t n = 0; n < slots.size(); ++n) {
    const Slot& slot = *slots[n];
    const int slotNumber = static_cast<int>(n);
    if (slot.state == SlotState::Full) {
      store.SetInt(keys::SlotItemId(slotNumber), slot.currentItemIndex());
      store.SetInt(keys::SlotItemIndex(slotNumber), slot.currentSlotIndex);
      store.SetInt(keys::SlotItemType(slotNumber), static_cast<int>(slot.slotType));
    } else {
      store.SetInt(keys::SlotItemId(slotNumber), -1);
    }
  }
  store.Save();
}

// --- touch ---

void GameController::Update() {
  if (isGeneratingItems_) return;
  const eng::Input& input = world().Service<eng::Input>();
  if (input.GetMouseButtonDown(0)) SendRayCast();
  if (input.GetMouseButton(0) && carryingItem_) OnItemSelected();
  if (input.GetMouseButtonUp(0)) {
    SendRayCast();
    MetagameEventManager::SendItemArrowGreen();
  }
  HandleIdleTime();
  UpdateItemDataList();
}

eng::Vec3 GameController::PointerWorldPosition() const {
  const eng::Camera* camera = eng::Camera::Main(world());
  if (!camera) throw std::runtime_error("the merge board needs a main camera");
  eng::Vec3 p = camera->ScreenToWorldPoint(world().Service<eng::Input>().mousePosition());
  p.z = 0;
  return p;
}

Slot* GameController::SlotUnderPointer() const {
  // The upgrade track lives in the user interface, drawn over the world: its slots are found by
  // the interface's hit test, the board's by a point test against the slots' colliders. Any
  // other interface element over the board hides the board from the touch.
  const eng::Vec2 screenPoint = world().Service<eng::Input>().mousePosition();
  if (eng::GameObject* ui = world().Service<eng::EventSystem>().UiHitAt(screenPoint)) {
    return ui->GetComponentInParent<Slot>();
  }
  eng::Collider2D* hit = eng::Physics2D::OverlapPoint(world(), PointerWorldPosition().xy());
  return hit ? hit->GetComponent<Slot>() : nullptr;
}

void GameController::SendRayCast() {
  Touch(SlotUnderPointer());
  UpdateItemDataList();
}

void GameController::Touch(Slot* hit) {
  const bool carrying = static_cast<bool>(carryingItem_);
  if (!hit) {
    if (carrying) {
      const Carried carried = TakeCarried();
      ReturnCarried(carried, carried.level);
      ResetTrackFrames(carried);
      SaveSlotData();
    }
    return;
  }
  if (hit->position == SlotPosition::Scroll) {
    if (!carrying) return;
    if (hit->state == SlotState::Full) {
      DropOnTrack(*hit);
    } else {
      // The track's slots stay full; should one not be, the item goes back rather than hang.
      const Carried carried = TakeCarried();
      ReturnCarried(carried, carried.level);
      ResetTrackFrames(carried);
    }
    SaveSlotData();
    return;
  }
  if (!carrying) {
    if (hit->state == SlotState::Full) PickUp(*hit);
    return;
  }
  const Carried carried = TakeCarried();
  if (hit->state == SlotState::Full) {
    const bool mergeable = hit->currentItem() && hit->currentItem()->id() == carried.level &&
                           hit->currentItem()->itemType() == carried.type &&
                           carried.level < LastMergeLevel();
    if (mergeable) {
      OnItemMergedWithTarget(hit->id);
    } else {
      OnItemCarryFail();
    }
  } else {
    UseFamily(carried.familyPosition);
    hit->CreateItem(carried.level, carried.familyPosition, carried.type, 0);
    world().Destroy(carryingItem_->gameObject());
    carryingItem_.reset();
  }
  ResetTrackFrames(carried);
  SaveSlotData();
}

GameController::Carried GameController::TakeCarried() {
  const ItemInfo& info = *carryingItem_;
  return {info.slotId(), info.itemId(), info.itemType(), info.currentItemIndex()};
}

void GameController::UseFamily(int familyPosition) {
  Utils::InitResources(gameResourcesList.at(static_cast<std::size_t>(familyPosition)));
}

int GameController::LastMergeLevel() const {
  // The limit comes from the second family; the content gives every family the same count.
  return gameResourcesList.at(1)->levelCount() - 1;
}

void GameController::PickUp(Slot& slot) {
  UseFamily(slot.currentSlotIndex);
  const eng::Vec3 at = slot.transform().position();
  eng::GameObject& dummy =
      world().Instantiate(kDummyTemplate, &gameObject(), [&](eng::GameObject& object) {
        object.transform().setPosition(at);
        object.transform().setLocalScale({kCarriedScale, kCarriedScale, kCarriedScale});
      });
  carryingItem_ = dummy.GetComponent<ItemInfo>();
  const ItemType type = carryingItem_->InitDummy(slot.id, slot.currentItemIndex());
  slot.ItemGrabbed();
  Slot& track = *slotsScroll.at(static_cast<std::size_t>(carryingItem_->currentItemIndex()));
  // The track slides to the family's slot only when that slot is out of view: sliding it under a
  // finger already on its way would move the slot the player aims at.
  if (!InView(track)) {
    MetagameEventManager::SendScrollControllerMerge(carryingItem_->scrollPositionItem());
  }
  track.TileScrollActive(type, carryingItem_->itemId());
}

bool GameController::InView(const Slot& track) {
  const eng::ScrollRect* scroll = track.gameObject().GetComponentInParent<eng::ScrollRect>();
  const eng::RectTransform* slotRect = track.gameObject().GetComponent<eng::RectTransform>();
  if (!scroll || !slotRect) return false;  // nothing to measure: the track is asked as ever
  const eng::RectTransform& view = scroll->viewport
                                       ? *scroll->viewport
                                       : *scroll->gameObject().GetComponent<eng::RectTransform>();
  const eng::Rect shown = view.ScreenRect();
  const eng::Rect slotArea = slotRect->ScreenRect();
  // Half a slot in view is a slot the player can see and aim at.
  const float centre = slotArea.center().x;
  return centre >= shown.x && centre <= shown.x + shown.width;
}

void GameController::OnItemSelected() {
  const eng::Vec3 target = PointerWorldPosition();
  const float distance = (transform().position() - target).Length();
  const float step = world().deltaTime() * kCarrySpeed * distance;
  eng::Transform& carried = carryingItem_->transform();
  carried.setPosition(MoveTowards(carried.position(), target, step));
}

void GameController::ReturnCarried(const Carried& carried, int level) {
  UseFamily(carried.familyPosition);
  Slot* origin = GetSlotById(carried.slotId);
  if (!origin) throw std::out_of_range("no slot " + std::to_string(carried.slotId));
  origin->CreateItem(level, carried.familyPosition, carried.type, 0);
  world().Destroy(carryingItem_->gameObject());
  carryingItem_.reset();
}

void GameController::OnItemMergedWithTarget(int targetSlotId) {
  const Carried carried = TakeCarried();
  Slot* target = GetSlotById(targetSlotId);
  if (!target) throw std::out_of_range("no slot " + std::to_string(targetSlotId));
  if (target->currentItem()) world().Destroy(target->currentItem()->gameObject());
  UseFamily(carried.familyPosition);
  target->CreateItem(carried.level + 1, carried.familyPosition, carried.type, 1);
  world().Destroy(carryingItem_->gameObject());
  carryingItem_.reset();
}

void GameController::OnItemCarryFail() {
  const Carried carried = TakeCarried();
  ReturnCarried(carried, carried.level);
}

void GameController::OnItemCarryFailSlot(int value) {
  ReturnCarried(TakeCarried(), value);
}

void GameController::ResetTrackFrames(const Carried& carried) {
  const auto position = static_cast<std::size_t>(carried.familyPosition);
  if (position < slotsScroll.size()) slotsScroll[position]->TileScrollDeactivation(carried.type);
}

void GameController::DropOnTrack(Slot& track) {
  const Carried carried = TakeCarried();
  const TrackDrop drop =
      DecideTrackDrop(track.slotType == carried.type, track.currentItemIndex(), carried.level);
  switch (drop.kind) {
    case TrackDrop::Kind::GoesBack:
      OnItemCarryFail();
      ResetTrackFrames(carried);
      track.RefuseDrop(TrackRefusal(track.slotType == carried.type, track.currentItemIndex()));
      return;
    case TrackDrop::Kind::UsedUp:
      track.CreateScrollSlot(drop.raiseValue);
      GlobalEventManager::SendChangeObjectsRestaurant(carried.type);
      world().Destroy(carryingItem_->gameObject());
      carryingItem_.reset();
      ResetTrackFrames(carried);
      if (drop.tutorialStep && world().store().GetInt(keys::kTutorialStep, 0) <= 3) {
        MetagameEventManager::SendTutorialStep(4);
      }
      return;
    case TrackDrop::Kind::ReturnsSmaller:
      track.CreateScrollSlot(drop.raiseValue);
      OnItemCarryFailSlot(track.currentItemIndex() - 2);
      GlobalEventManager::SendChangeObjectsRestaurant(carried.type);
      ResetTrackFrames(carried);
      return;
  }
}

void GameController::HandleIdleTime() {
  idleTime_ += world().deltaTime();
  if (idleTime_ >= idleThreshold) {
    HighlightDuplicateItems();
    idleTime_ = 0;
  }
}

void GameController::HighlightDuplicateItems() {
  std::map<ItemData, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < itemDataList_.size(); ++i) groups[itemDataList_[i]].push_back(i);
  for (const auto& [data, indices] : groups) {
    if (indices.size() < 2) continue;
    for (const std::size_t i : indices) {
      if (i >= slotReferences_.size()) continue;
      Slot* slot = slotReferences_[i].get();
      if (!slot || !slot->currentItem()) continue;
      eng::Transform& t = slot->currentItem()->transform();
      eng::Tweens::KillTweensOf(t);
      // From the item's rest scale: starting from wherever the last pulse stopped would let
      // the items grow a little with every hint, without end.
      t.setLocalScale(kItemRestScale);
      eng::Tweens::Scale(t, kItemRestScale * kHintScale, kHintSeconds)
          .SetEase(eng::Ease::InOutSine)
          .SetLoops(-1, eng::LoopType::Yoyo);
    }
  }
  world().log().Info("Анимация применена к парным объектам.");
}

// --- pause and quit: the board is saved with a carried item back on its slot ---

void GameController::OnApplicationPause(bool paused) {
  if (!paused) return;
  if (carryingItem_) {
    const Carried carried = TakeCarried();
    ReturnCarried(carried, carried.level);
    ResetTrackFrames(carried);
  }
  SaveSlotData();
}

void GameController::OnApplicationQuit() {
  OnApplicationPause(true);
}

// --- generation ---

void GameController::GenerateFiveRandomItems() {
  const eng::SettingsStore& store = world().store();
  if (store.GetInt(keys::kRestaurantLevel, 0) != 0) {
    cauntItemBox_ = 7;
    itemCounts_ = {1, 1, 1, 1, 1, 1, 1};
    ChangeTwoRandomValuesToZero(itemCounts_);
  } else if (store.GetInt(keys::kTutorialStep, 0) == 2) {
    cauntItemBox_ = 2;
    itemCounts_ = {1, 0, 0, 0, 0, 0, 0};
  } else {
    cauntItemBox_ = 7;
    itemCounts_ = {0, 1, 1, 1, 1, 1, 1};
  }
  world().log().Info("itemCounts after modification: " +
                     fmt::format("{}", fmt::join(itemCounts_, ", ")));
  StartRoutine(GenerateItemsWithConsistentDelay());
}

void GameController::ChangeTwoRandomValuesToZero(std::vector<int>& array) {
  const int n = static_cast<int>(array.size());
  if (n < 3) {
    world().log().Error("Array must have at least 3 elements to modify.");
    return;
  }
  std::vector<int> positions(array.size());
  for (int i = 0; i < n; ++i) positions[static_cast<std::size_t>(i)] = i;
  for (int m = n; m >= 2; --m) {
    const int r = world().random().Range(0, m);
    std::swap(positions[static_cast<std::size_t>(m - 1)], positions[static_cast<std::size_t>(r)]);
  }
  for (int i = 0; i < 3; ++i)
    array[static_cast<std::size_t>(positions[static_cast<std::size_t>(i)])] = 0;
}

eng::Routine GameController::GenerateItemsWithConsistentDelay() {
  // Clears the generation flag however the routine ends, so a failed drop never locks the board.
  struct GeneratingFlag {
    eng::Ref<GameController> controller;
    ~GeneratingFlag() {
      if (controller) controller->isGeneratingItems_ = false;
    }
  };
  isGeneratingItems_ = true;
  const GeneratingFlag flag{eng::Ref<GameController>(this)};
  for (int i = 0; i < cauntItemBox_; ++i) {
    const auto step = static_cast<std::size_t>(i);
    currentResourcesIndex_ = resourcesIndexes.at(step);
    UseFamily(currentResourcesIndex_);
    for (int c = 0; c < itemCounts_.at(step); ++c) {
      if (world().store().GetInt(keys::kTutorialStep, 0) == 2) {
        PlaceItemInSlotTutorial(7);
      } else {
        if (bounceAnimation) bounceAnimation->BounceBox();
        PlaceRandomItem();
      }
      co_await eng::Wait(kDropInterval);
    }
  }
}

void GameController::PlaceRandomItem() {
  if (AllSlotsOccupied()) {
    world().log().Info("No empty slot available!");
    return;
  }
  const int count = static_cast<int>(slots.size());
  Slot* slot = nullptr;
  do {
    slot = slots[static_cast<std::size_t>(world().random().Range(0, count))].get();
  } while (slot->state != SlotState::Empty);
  slot->CreateItemStart(0, Utils::GetItemIndex(), Utils::GetItemType());
  SaveSlotData();
}

void GameController::PlaceItemInSlotTutorial(int specificSlotIndex) {
  const int count = static_cast<int>(slots.size());
  if (specificSlotIndex < 0 || specificSlotIndex >= count) {
    world().log().Error(fmt::format("Invalid slot index: {0}. It must be between 0 and {1}.",
                                    specificSlotIndex, count - 1));
    return;
  }
  Slot& slot = *slots[static_cast<std::size_t>(specificSlotIndex)];
  if (slot.state == SlotState::Full) {
    world().log().Info(fmt::format("Slot {0} is already occupied!", specificSlotIndex));
    return;
  }
  slot.CreateItemStart(0, Utils::GetItemIndex(), Utils::GetItemType());
  SaveSlotData();
}

void GameController::GenerateFiveRandomItemsTest() {
  if (generationIndex_ >= static_cast<int>(gameResourcesList.size())) {
    world().log().Info("All resource sets have been generated!");
    return;
  }
  const auto index = static_cast<std::size_t>(generationIndex_);
  UseFamily(resourcesIndexes.at(index));
  const int count = itemCounts_.at(index);
  for (int i = 0; i < count; ++i) PlaceRandomItem();
  world().log().Info("Generated " + std::to_string(count) + " items from resource set " +
                     std::to_string(generationIndex_));
  ++generationIndex_;
  world().store().SetInt(keys::kGenerationIndex, generationIndex_);
  world().store().Save();
}

}  // namespace game
