#include "game/merge/idle_hint.hpp"

#include <map>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "game/merge/board_model.hpp"
#include "game/merge/item.hpp"
#include "game/merge/slot.hpp"

namespace game {
namespace {

constexpr float kHintScale = 1.03f;
constexpr eng::Vec3 kItemRestScale{1, 1, 1};  // items lie on their slots at scale 1
constexpr float kHintSeconds = 0.5f;

}  // namespace

void IdleHint::HandleIdleTime(eng::World& world) {
  idleTime_ += world.deltaTime();
  if (idleTime_ >= idleThreshold) {
    HighlightDuplicateItems(world);
    idleTime_ = 0;
  }
}

void IdleHint::HighlightDuplicateItems(eng::World& world) const {
  const std::vector<ItemData>& items = model_.itemDataList();
  const std::vector<eng::Ref<Slot>>& slots = model_.slotReferences();
  std::map<ItemData, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < items.size(); ++i) groups[items[i]].push_back(i);
  for (const auto& [data, indices] : groups) {
    if (indices.size() < 2) continue;
    for (const std::size_t i : indices) {
      if (i >= slots.size()) continue;
      Slot* slot = slots[i].get();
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
  world.log().Info("Анимация применена к парным объектам.");
}

}  // namespace game
