/*
 * Chooses how many items each step of a box drops, then places them one by one in a routine run by
 * the board controller. The choice is kept in itemCounts_ and cauntItemBox_, which the routine
 * reads while it runs, and each step's family comes from resourcesIndexes_. UseFamily must precede
 * any placing, because the placing methods take family and type from Utils. The test generator
 * uses the same counts but places one step per call and stores its progress.
 */
#include "game/merge/item_generation.hpp"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/core/world.hpp"
#include "game/common/stored_int.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/board_model.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/utils.hpp"
#include "game/presentation/bounce_animation.hpp"

namespace game {
namespace {

constexpr float kDropInterval = 0.25f;

}  // namespace

void ItemGeneration::ReadGenerationIndex() {
  // The range reaches familyCount itself, not the last family's index, because that value means
  // all sets have been generated.
  generationIndex_ = ReadIntIn(board_.world().store(), keys::kGenerationIndex, 0, 0,
                               static_cast<int>(model_.familyCount()));
}

// Once the restaurant has a level, seven steps of one item lose three, so four items drop. At
// level 0, tutorial step 2 drops a single item from the first step, and any other step drops six,
// skipping the first.
void ItemGeneration::GenerateFiveRandomItems() {
  eng::World& world = board_.world();
  const eng::SettingsStore& store = world.store();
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
  world.log().Info("itemCounts after modification: " +
                   fmt::format("{}", fmt::join(itemCounts_, ", ")));
  // Started last, since the routine works from the counts set above.
  board_.StartRoutine(GenerateItemsWithConsistentDelay());
}

// Sets three distinct entries to 0, picked by shuffling the indices and taking the first three. If
// the shuffled order starts 4, 0, 6, those entries are cleared. An array shorter than three is
// left as it is.
void ItemGeneration::ChangeTwoRandomValuesToZero(std::vector<int>& array) const {
  eng::World& world = board_.world();
  const int n = static_cast<int>(array.size());
  if (n < 3) {
    world.log().Error("Array must have at least 3 elements to modify.");
    return;
  }
  std::vector<int> positions(array.size());
  for (int i = 0; i < n; ++i) positions[static_cast<std::size_t>(i)] = i;
  // Shuffles from the back: each pass swaps a random one of the first m indices into place m - 1,
  // so no index is lost or repeated.
  for (int m = n; m >= 2; --m) {
    const int r = world.random().Range(0, m);
    std::swap(positions[static_cast<std::size_t>(m - 1)], positions[static_cast<std::size_t>(r)]);
  }
  for (int i = 0; i < 3; ++i)
    array[static_cast<std::size_t>(positions[static_cast<std::size_t>(i)])] = 0;
}

eng::Routine ItemGeneration::GenerateItemsWithConsistentDelay() {
  // Clears the generation flag however the routine ends, so a failed drop never locks the board;
  // the flag is not touched once the controller is gone.
  struct GeneratingFlag {
    eng::Ref<eng::Component> board;
    bool& flag;
    ~GeneratingFlag() {
      if (board) flag = false;
    }
  };
  isGeneratingItems_ = true;
  const GeneratingFlag guard{eng::Ref<eng::Component>(&board_), isGeneratingItems_};
  for (int i = 0; i < cauntItemBox_; ++i) {
    const auto step = static_cast<std::size_t>(i);
    // Both lists need at least cauntItemBox_ entries; at() throws otherwise, and the guard still
    // clears the flag.
    currentResourcesIndex_ = resourcesIndexes_.at(step);
    model_.UseFamily(currentResourcesIndex_);
    for (int c = 0; c < itemCounts_.at(step); ++c) {
      // Read again for each item, so a tutorial step that changes during the drop redirects the
      // items still to come.
      if (board_.world().store().GetInt(keys::kTutorialStep, 0) == 2) {
        // The same index as kTutorialSlot.
        PlaceItemInSlotTutorial(7);
      } else {
        if (bounceAnimation_) bounceAnimation_->BounceBox();
        PlaceRandomItem();
      }
      // Also waits after the last item, so isGeneratingItems_ stays true for a quarter of a second
      // beyond it.
      co_await eng::Wait(kDropInterval);
    }
  }
}

void ItemGeneration::PlaceRandomItem() {
  eng::World& world = board_.world();
  // Must come before the search below, which ends only when it hits an empty slot. On a full board
  // the item is skipped, not kept for later.
  if (model_.AllSlotsOccupied()) {
    world.log().Info("No empty slot available!");
    return;
  }
  const std::vector<eng::Ref<Slot>>& slots = model_.slots();
  const int count = static_cast<int>(slots.size());
  Slot* slot = nullptr;
  // Draws until a free slot turns up, which gives each free slot the same chance. With 5 of 20
  // slots free it takes four draws on average.
  do {
    slot = slots[static_cast<std::size_t>(world.random().Range(0, count))].get();
  } while (slot->state() != SlotState::Empty);
  slot->CreateItemStart(0, Utils::GetItemIndex(), Utils::GetItemType());
  // Saved after each item, so a box interrupted halfway keeps what has already dropped.
  model_.SaveSlotData(world);
}

// A bad index or an occupied slot is logged and nothing is placed or saved; no other slot is
// tried.
void ItemGeneration::PlaceItemInSlotTutorial(int specificSlotIndex) {
  eng::World& world = board_.world();
  const std::vector<eng::Ref<Slot>>& slots = model_.slots();
  const int count = static_cast<int>(slots.size());
  if (specificSlotIndex < 0 || specificSlotIndex >= count) {
    world.log().Error(fmt::format("Invalid slot index: {0}. It must be between 0 and {1}.",
                                  specificSlotIndex, count - 1));
    return;
  }
  Slot& slot = *slots[static_cast<std::size_t>(specificSlotIndex)];
  if (slot.state() == SlotState::Full) {
    world.log().Info(fmt::format("Slot {0} is already occupied!", specificSlotIndex));
    return;
  }
  slot.CreateItemStart(0, Utils::GetItemIndex(), Utils::GetItemType());
  model_.SaveSlotData(world);
}

// Places one step's items at once, without the drop interval, then stores the next step. The
// counts are those of the last opened box, or one per step if none was opened. At step 2 with a
// count of 1, it places one item and stores 3.
void ItemGeneration::GenerateFiveRandomItemsTest() {
  eng::World& world = board_.world();
  if (generationIndex_ >= static_cast<int>(model_.familyCount())) {
    world.log().Info("All resource sets have been generated!");
    return;
  }
  const auto index = static_cast<std::size_t>(generationIndex_);
  model_.UseFamily(resourcesIndexes_.at(index));
  const int count = itemCounts_.at(index);
  for (int i = 0; i < count; ++i) PlaceRandomItem();
  world.log().Info("Generated " + std::to_string(count) + " items from resource set " +
                   std::to_string(generationIndex_));
  ++generationIndex_;
  world.store().SetInt(keys::kGenerationIndex, generationIndex_);
  world.store().Save();
}

}  // namespace game
