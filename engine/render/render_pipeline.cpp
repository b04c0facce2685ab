#include "engine/render/render_pipeline.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace eng {

void RenderPipeline::Add(const Object& owner, DrawSource& source) {
  Remove(source);
  sources_.push_back(Entry{Ref<Object>(const_cast<Object*>(&owner)), &source, nextSequence_++});
}

void RenderPipeline::Remove(const DrawSource& source) {
  std::erase_if(sources_, [&](const Entry& e) { return e.source == &source; });
}

void RenderPipeline::BuildFrame(World& world, DrawList& list) {
  list.Clear();
  std::erase_if(sources_, [](const Entry& e) { return !e.owner; });
  const Camera* camera = Camera::Main(world);
  DrawContext context{list, camera, world};

  scratch_.clear();
  for (Entry& e : sources_) {
    if (e.source->drawSpace() == DrawSpace::World && camera) scratch_.push_back(&e);
  }
  // The registration sequence breaks ties, so a plain sort keeps the order stable without the
  // buffer a stable sort allocates every frame.
  std::sort(scratch_.begin(), scratch_.end(), [](const Entry* a, const Entry* b) {
    const DrawSource& x = *a->source;
    const DrawSource& y = *b->source;
    if (x.sortingLayer() != y.sortingLayer()) return x.sortingLayer() < y.sortingLayer();
    if (x.sortingOrder() != y.sortingOrder()) return x.sortingOrder() < y.sortingOrder();
    if (x.sortingDepth() != y.sortingDepth()) return x.sortingDepth() > y.sortingDepth();
    return a->sequence < b->sequence;
  });
  for (Entry* e : scratch_) e->source->Draw(context);

  scratch_.clear();
  for (Entry& e : sources_) {
    if (e.source->drawSpace() == DrawSpace::Overlay) scratch_.push_back(&e);
  }
  std::sort(scratch_.begin(), scratch_.end(), [](const Entry* a, const Entry* b) {
    if (a->source->sortingOrder() != b->source->sortingOrder()) {
      return a->source->sortingOrder() < b->source->sortingOrder();
    }
    return a->sequence < b->sequence;
  });
  for (Entry* e : scratch_) e->source->Draw(context);
}

}  // namespace eng
