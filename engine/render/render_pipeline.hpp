#pragma once
// Builds a frame's draw list: the world's drawables through the main camera, sorted by layer
// and order, then the overlays (user-interface canvases) in their order.

#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/render/draw_list.hpp"

namespace eng {

class Camera;
class World;

// Canvas: drawn by the canvas it sits in, in the order of its user-interface tree (see
// engine/ui/ui_particles.hpp); the pipeline leaves such a source alone.
enum class DrawSpace { World, Overlay, Canvas };
inline std::string_view EnumName(DrawSpace space) {
  switch (space) {
    case DrawSpace::World:
      return "World";
    case DrawSpace::Overlay:
      return "Overlay";
    case DrawSpace::Canvas:
      return "Canvas";
  }
  return "World";
}

struct DrawContext {
  DrawList& list;
  const Camera* camera;  // the main camera; null when the scene has none (world pass skipped)
  World& world;
};

// Something that draws. Components implementing it register in OnEnable and unregister in
// OnDisable (see DrawSourceRegistration).
class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual DrawSpace drawSpace() const = 0;
  virtual int sortingLayer() const { return 0; }
  virtual int sortingOrder() const { return 0; }
  // World drawables with equal layer and order are drawn by depth (farther first), then by
  // registration order.
  virtual float sortingDepth() const { return 0; }
  virtual void Draw(DrawContext& context) = 0;
};

class RenderPipeline {
 public:
  // `owner` is the object whose death removes the source, should it never unregister.
  void Add(const Object& owner, DrawSource& source);
  void Remove(const DrawSource& source);

  // Clears `list` and fills it with this frame's drawing.
  void BuildFrame(World& world, DrawList& list);
  std::size_t sourceCount() const { return sources_.size(); }

 private:
  struct Entry {
    Ref<Object> owner;
    DrawSource* source;  // valid while owner lives
    unsigned long long sequence;
  };
  // A source with its sorting keys, read once a frame (a depth walks the transform chain).
  struct Sorted {
    DrawSource* source;
    int layer;
    int order;
    float depth;
    unsigned long long sequence;
  };
  std::vector<Entry> sources_;
  std::vector<Sorted> scratch_;
  unsigned long long nextSequence_ = 0;
};

}  // namespace eng
