#pragma once
// Item generation: what an opened box drops (how many items of which families, one by one), the
// tutorial's first box, and the step-by-step test generator.

#include <vector>

#include "engine/core/object.hpp"
#include "engine/flow/routine.hpp"

namespace eng {
class Component;
}  // namespace eng

namespace game {

class BoardModel;
class BounceAnimation;

class ItemGeneration {
 public:
  // `board` is the controller, whose routines the drops run in; `resourcesIndexes` (the family
  // of each step of a box) and `bounceAnimation` are its scene fields.
  ItemGeneration(eng::Component& board, BoardModel& model, const std::vector<int>& resourcesIndexes,
                 const eng::Ref<BounceAnimation>& bounceAnimation)
      : board_(board),
        model_(model),
        resourcesIndexes_(resourcesIndexes),
        bounceAnimation_(bounceAnimation) {}
  ItemGeneration(const ItemGeneration&) = delete;
  ItemGeneration& operator=(const ItemGeneration&) = delete;

  int currentResourcesIndex() const { return currentResourcesIndex_; }
  bool isGeneratingItems() const { return isGeneratingItems_; }
  int generationIndex() const { return generationIndex_; }
  const std::vector<int>& itemCounts() const { return itemCounts_; }
  int cauntItemBox() const { return cauntItemBox_; }

  // The test generator's step, from the store.
  void ReadGenerationIndex();
  // Chooses what the box drops, then drops it.
  void GenerateFiveRandomItems();
  void GenerateFiveRandomItemsTest();
  void PlaceRandomItem();
  void PlaceItemInSlotTutorial(int specificSlotIndex);
  void ChangeTwoRandomValuesToZero(std::vector<int>& array) const;
  eng::Routine GenerateItemsWithConsistentDelay();

 private:
  eng::Component& board_;
  BoardModel& model_;
  const std::vector<int>& resourcesIndexes_;
  const eng::Ref<BounceAnimation>& bounceAnimation_;
  int currentResourcesIndex_ = 0;
  bool isGeneratingItems_ = false;
  int generationIndex_ = 0;
  std::vector<int> itemCounts_{1, 1, 1, 1, 1, 1, 1, 1};
  int cauntItemBox_ = 0;
};

}  // namespace game
