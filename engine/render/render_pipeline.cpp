#include "engine/render/render_pipeline.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace eng {

void RenderPipeline::Add(const Object& owner, DrawSource& source) {
  ++changes_;
  Remove(source);
  sources_.push_back(Entry{Ref<Object>(const_cast<Object*>(&owner)), &source, nextSequence_++});
}

void RenderPipeline::Remove(const DrawSource& source) {
  ++changes_;
  std::erase_if(sources_, [&](const Entry& e) { return e.source == &source; });
}

void RenderPipeline::BuildFrame(World& world, DrawList& list) {
  list.Clear();
  std::erase_if(sources_, [](const Entry& e) { return !e.owner; });
  const Camera* camera = Camera::Main(world);
  DrawContext context{list, camera, world};

  // One pass sorts the sources into the two spaces and reads each world drawable's key once,
  // rather than at every comparison.
  keyed_.clear();
  scratch_.clear();
  const unsigned long long changes = changes_;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    Entry& e = sources_[i];
    DrawSource& source = *e.source;
    if (source.drawSpace() == DrawSpace::Overlay) {
      scratch_.push_back(&e);
    } else if (camera) {
      keyed_.push_back(Keyed{source.sortingLayer(), source.sortingOrder(), source.sortingDepth(),
                             e.sequence, i});
    }
  }
  // The registration sequence breaks ties, so the order is total: an insertion sort keeps it
  // stable without a buffer, and takes one pass over keys that stayed in last frame's order.
  const auto before = [](const Keyed& x, const Keyed& y) {
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    if (x.depth != y.depth) return x.depth > y.depth;
    return x.sequence < y.sequence;
  };
  for (std::size_t i = 1; i < keyed_.size(); ++i) {
    const Keyed moving = keyed_[i];
    std::size_t j = i;
    for (; j > 0 && before(moving, keyed_[j - 1]); --j) keyed_[j] = keyed_[j - 1];
    keyed_[j] = moving;
  }
  for (const Keyed& k : keyed_) sources_[k.index].source->Draw(context);

  std::sort(scratch_.begin(), scratch_.end(), [](const Entry* a, const Entry* b) {
    if (a->source->sortingOrder() != b->source->sortingOrder()) {
      return a->source->sortingOrder() < b->source->sortingOrder();
    }
    return a->sequence < b->sequence;
  });
  for (Entry* e : scratch_) e->source->Draw(context);
  // Only while the indices still hold: no drawable came or went while the frame was drawn.
  if (changes == changes_) KeepDrawOrder();
}

void RenderPipeline::KeepDrawOrder() {
  bool inOrder = true;
  for (std::size_t i = 1; i < keyed_.size() && inOrder; ++i)
    inOrder = keyed_[i - 1].index < keyed_[i].index;
  if (inOrder) return;
  // The world drawables in drawing order, then the rest as they stood.
  std::vector<bool>& taken = taken_;
  taken.assign(sources_.size(), false);
  reordered_.clear();
  for (const Keyed& k : keyed_) {
    reordered_.push_back(std::move(sources_[k.index]));
    taken[k.index] = true;
  }
  for (std::size_t i = 0; i < sources_.size(); ++i)
    if (!taken[i]) reordered_.push_back(std::move(sources_[i]));
  sources_.swap(reordered_);
}

}  // namespace eng
