#pragma once
// The scheduler's storage for one tween or sequence. Slots are reused: a slot's generation
// grows each time its tween ends, which is what makes old handles harmless.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_driver.hpp"
#include "engine/tween/tween_handle.hpp"

namespace eng::detail {

inline constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();

enum class SlotState : std::uint8_t { Free, Alive, Dead };

// One entry of a sequence's timeline: a tween, or a call when `tween` is kNoSlot.
struct SequenceItem {
  double at = 0;  // seconds into the timeline
  std::uint32_t tween = kNoSlot;
  std::function<void()> call;
};

struct TweenSlot {
  std::uint32_t generation = 1;
  SlotState state = SlotState::Free;
  bool isSequence = false;
  bool paused = false;
  bool started = false;           // start values read
  bool inSweep = false;           // a sequence running its own timeline: it must not change now
  std::uint32_t owner = kNoSlot;  // the sequence that holds this tween
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  int loops = 1;       // -1: endless
  float duration = 0;  // one loop; a sequence's timeline length
  float delay = 0;
  double clock = 0;     // on its own: seconds since it was made, delay included
  double rendered = 0;  // play time last shown (delay excluded)
  std::shared_ptr<Anchor> target;
  // What the frame touches comes first; the rest is read when a tween starts or ends.
  DriverBox driver;  // what a tween changes (unused by sequences)
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::function<void()> onKill;
  std::string id;

  // --- sequences ---
  std::vector<SequenceItem> items;
  double lastInsert = 0;     // where Join places the next tween
  int passLoop = 0;          // the loop the playhead is in
  double passPosition = -1;  // playhead within the timeline; -1 before a forward pass starts

  bool alive() const { return state == SlotState::Alive; }
  bool endless() const { return loops < 0; }
};

// Slots in chunks of fixed size: a slot never moves while callbacks make more tweens, and an
// index finds it with a shift and a mask.
class SlotStore {
 public:
  std::uint32_t size() const { return size_; }
  TweenSlot& operator[](std::uint32_t index) { return chunks_[index >> kShift][index & kMask]; }
  const TweenSlot& operator[](std::uint32_t index) const {
    return chunks_[index >> kShift][index & kMask];
  }
  // A new slot at the end; returns its index.
  std::uint32_t Add() {
    if ((size_ & kMask) == 0) chunks_.push_back(std::make_unique<TweenSlot[]>(kChunk));
    return size_++;
  }

 private:
  static constexpr std::uint32_t kShift = 6;
  static constexpr std::uint32_t kChunk = 1u << kShift;
  static constexpr std::uint32_t kMask = kChunk - 1;
  std::vector<std::unique_ptr<TweenSlot[]>> chunks_;
  std::uint32_t size_ = 0;
};

}  // namespace eng::detail
