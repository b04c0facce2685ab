/*
 * Keeps the list of registered draw sources and, once a frame, has them write their commands in
 * back-to-front order. BuildFrame drops sources whose owner has died, then makes a world pass and
 * an overlay pass, each collecting sorting keys into the shared scratch buffer, sorting them and
 * calling Draw. Later commands belong on top, so the overlay pass must come second.
 */
#include "engine/render/render_pipeline.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace eng {

void RenderPipeline::Add(const Object& owner, DrawSource& source) {
  // Registering twice leaves one entry, with a new sequence number that places it after its
  // equals.
  Remove(source);
  sources_.push_back(Entry{Ref<Object>(const_cast<Object*>(&owner)), &source, nextSequence_++});
}

void RenderPipeline::Remove(const DrawSource& source) {
  std::erase_if(sources_, [&](const Entry& e) { return e.source == &source; });
}

void RenderPipeline::BuildFrame(World& world, DrawList& list) {
  list.Clear();
  // Must run before the passes, which call through the raw source pointers.
  std::erase_if(sources_, [](const Entry& e) { return !e.owner; });
  const Camera* camera = Camera::Main(world);
  DrawContext context{list, camera, world};

  scratch_.clear();
  for (const Entry& e : sources_) {
    DrawSource& source = *e.source;
    // Without a camera the world pass stays empty, but overlays still draw.
    if (source.drawSpace() != DrawSpace::World || !camera) continue;
    scratch_.push_back(Sorted{&source, source.sortingLayer(), source.sortingOrder(),
                              source.sortingDepth(), e.sequence});
  }
  // The registration sequence breaks ties, so a plain sort keeps the order stable without the
  // buffer a stable sort allocates every frame.
  std::sort(scratch_.begin(), scratch_.end(), [](const Sorted& a, const Sorted& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  for (const Sorted& s : scratch_) s.source->Draw(context);

  scratch_.clear();
  for (const Entry& e : sources_) {
    DrawSource& source = *e.source;
    if (source.drawSpace() != DrawSpace::Overlay) continue;
    // Layer and depth play no part among overlays, so they are filled with 0.
    scratch_.push_back(Sorted{&source, 0, source.sortingOrder(), 0, e.sequence});
  }
  std::sort(scratch_.begin(), scratch_.end(), [](const Sorted& a, const Sorted& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  for (const Sorted& s : scratch_) s.source->Draw(context);
}

}  // namespace eng
