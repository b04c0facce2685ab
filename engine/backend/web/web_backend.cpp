/*
 * Ties a world to the page's canvas, events and sound. PumpEvents takes queued input through the
 * router and lays the canvas out again after a resize; the render calls build a draw list and pass
 * it to the executor. Hiding and showing arrive apart from that queue, through OnPage, and go to
 * the world attached last. The redraw flag joins these paths: a new layout, a page shown again or
 * an incomplete frame sets it, and the next RenderFrameIfChanged then draws even if the list is
 * the same.
 */
#include "engine/backend/web/web_backend.hpp"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/audio/sound_player.hpp"
#include "engine/backend/web/attached_world.hpp"
#include "engine/backend/web/canvas_api.hpp"
#include "engine/backend/web/canvas_draw_list_executor.hpp"
#include "engine/backend/web/page_event_router.hpp"
#include "engine/backend/web/web_audio_output.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_library.hpp"

namespace eng::web {
namespace {

constexpr int kEventBatch = 64;

Color BackgroundOf(World& world) {
  const Camera* camera = Camera::Main(world);
  return camera ? camera->backgroundColor : Color::Black();
}

}  // namespace

struct WebBackend::Parts {
  Options options;
  std::filesystem::path artLoaded;  // a path, so the frame's comparison makes no string
  CanvasDrawListExecutor executor;
  // Shared, because Attach also hands it to the world's SoundPlayer.
  std::shared_ptr<WebAudioOutput> audio = std::make_shared<WebAudioOutput>();
  PageEventRouter router;
  AttachedWorld world;  // the one attached last, for the page's own events
  std::function<void()> hiddenHandler;
  DrawList drawList;  // the frame last drawn
  DrawList nextList;  // the frame being built, to compare with it
  Color drawnBackground = Color::Clear();
  bool redraw = true;
  bool complete = false;  // the last frame drawn
  int pixelWidth = 0;
  int pixelHeight = 0;
  Rect safeArea;
  // Four floats an event: kind, finger id, x and y.
  float events[kEventBatch * 4] = {};
};

WebBackend::WebBackend(Options options) : parts_(std::make_unique<Parts>()) {
  parts_->options = std::move(options);
  if (lkweb_attach(parts_->options.cssWidth, parts_->options.cssHeight) == 0)
    throw std::runtime_error("the page has no canvas #game to draw on");
  lkweb_listen_page(&WebBackend::OnPage, this);
  parts_->artLoaded = parts_->options.artFolder;
  lkweb_load_art(parts_->artLoaded.c_str(), parts_->options.awaitAllArt);
  Layout();
}

WebBackend::~WebBackend() {
  lkweb_detach();
}

bool WebBackend::ready() const {
  return lkweb_ready() != 0;
}

// Reads the canvas size and safe area from the page. They reach the world only through Attach, so
// a caller with a world must attach it again afterwards.
void WebBackend::Layout() {
  Parts& p = *parts_;
  double out[6] = {};
  lkweb_layout(out);
  p.pixelWidth = static_cast<int>(out[0]);
  p.pixelHeight = static_cast<int>(out[1]);
  p.safeArea = {static_cast<float>(out[2]), static_cast<float>(out[3]), static_cast<float>(out[4]),
                static_cast<float>(out[5])};
  p.redraw = true;
}

void WebBackend::OnPage(void* self, int what) {
  Parts& p = *static_cast<WebBackend*>(self)->parts_;
  World* world = p.world.get();
  if (!world) return;
  const bool hidden = what != 0;
  // The world's pause comes first, so the hidden handler below runs on a game that has already
  // been told.
  p.router.SetHidden(hidden, *world);
  lkweb_audio_suspend(hidden);
  if (hidden && p.hiddenHandler) p.hiddenHandler();
  if (!hidden) p.redraw = true;
}

void WebBackend::Attach(World& world) {
  Parts& p = *parts_;
  p.world.Set(world);
  SpriteLibrary& library = world.Service<SpriteLibrary>();
  // Attach runs on every pump and render, so the art is loaded again only when the world names
  // another folder.
  if (library.artFolder() != p.artLoaded) {
    p.artLoaded = library.artFolder();
    lkweb_load_art(p.artLoaded.c_str(), p.options.awaitAllArt);
  }
  Screen& screen = world.Service<Screen>();
  screen.SetSize(p.pixelWidth, p.pixelHeight);
  screen.SetSafeArea(p.safeArea);
  world.Service<SoundPlayer>().SetOutput(p.audio);
}

void WebBackend::PumpEvents(World& world) {
  Attach(world);
  Parts& p = *parts_;
  bool resized = false;
  for (int n; (n = lkweb_take_events(p.events, kEventBatch)) > 0;) {
    for (int i = 0; i < n; ++i) {
      const float* e = p.events + 4 * i;
      const PageEvent event{static_cast<PageEvent::Kind>(static_cast<int>(e[0])),
                            static_cast<int>(e[1]),
                            {e[2], e[3]}};
      // Handle stands on the left so that it runs for every event; the other way round, input
      // after a resize would be skipped. Several resizes in one pump cost one layout.
      resized = p.router.Handle(event, world) || resized;
    }
  }
  if (resized) {
    Layout();
    // Passes the new size and safe area on before the world's next step or frame.
    Attach(world);
  }
}

void WebBackend::Draw(World& world, bool exact) {
  Parts& p = *parts_;
  p.drawnBackground = BackgroundOf(world);
  // A picture still decoding leaves a gap: the next frame is drawn again to fill it.
  p.complete = p.executor.Execute(p.drawList, world.Service<SpriteLibrary>(), p.pixelHeight,
                                  p.drawnBackground, exact);
  p.redraw = !p.complete;
}

// Builds straight into drawList and draws without comparing, with every rounded rectangle taken
// from its raster.
void WebBackend::RenderFrame(World& world) {
  Attach(world);
  world.Service<RenderPipeline>().BuildFrame(world, parts_->drawList);
  Draw(world, true);
}

bool WebBackend::RenderFrameIfChanged(World& world) {
  Attach(world);
  Parts& p = *parts_;
  world.Service<RenderPipeline>().BuildFrame(world, p.nextList);
  // The background is compared separately, since it is passed to the executor beside the list. On
  // a match drawList stays as it is, still describing what is on the canvas.
  if (!p.redraw && BackgroundOf(world) == p.drawnBackground && p.nextList == p.drawList)
    return false;
  std::swap(p.drawList, p.nextList);  // both keep their storage
  Draw(world, false);
  return true;
}

// False until a first frame has been drawn.
bool WebBackend::lastFrameComplete() const {
  return parts_->complete;
}
bool WebBackend::paused() const {
  return parts_->router.paused();
}
// Replaces any earlier handler; an empty function turns the call off.
void WebBackend::SetPageHiddenHandler(std::function<void()> handler) {
  parts_->hiddenHandler = std::move(handler);
}
int WebBackend::pixelWidth() const {
  return parts_->pixelWidth;
}
int WebBackend::pixelHeight() const {
  return parts_->pixelHeight;
}
int WebBackend::playingSounds() const {
  return parts_->audio->playingVoices();
}
int WebBackend::spriteBitmapsMade() const {
  return parts_->executor.spriteBitmapsMade();
}
int WebBackend::textBitmapsMade() const {
  return parts_->executor.textBitmapsMade();
}
// The reference stays on the same object, but its contents change with the next frame drawn.
const DrawList& WebBackend::lastDrawList() const {
  return parts_->drawList;
}

}  // namespace eng::web
