#include "engine/backend/sdl/sdl_backend.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>

#include "engine/audio/sound_player.hpp"
#include "engine/backend/sdl/draw_list_executor.hpp"
#include "engine/backend/sdl/font_set.hpp"
#include "engine/backend/sdl/frame_pacer.hpp"
#include "engine/backend/sdl/idle_rate.hpp"
#include "engine/backend/sdl/sdl_audio_output.hpp"
#include "engine/backend/sdl/sdl_event_router.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/backend/sdl/sdl_library.hpp"
#include "engine/backend/sdl/sprite_texture_cache.hpp"
#include "engine/backend/sdl/text_texture_cache.hpp"
#include "engine/backend/sdl/window_size.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/portrait_frame.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_library.hpp"

namespace eng::sdl {
namespace {

// The preferred size is fitted to the first display's usable area only for a visible window that
// asks for it; if SDL cannot tell the area, the preferred size stands.
WindowSize FirstSize(const SdlBackend::Options& o) {
  const WindowSize preferred{o.width, o.height};
  if (o.hidden || !o.fitScreen) return preferred;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return preferred;
  return FitPortrait(preferred, usable.w, usable.h);
}

WindowPtr MakeWindow(const SdlBackend::Options& o) {
  // High-DPI lets the surface hold more pixels than the window's size says, which is why
  // UpdateSurfaceSize asks the renderer for its own size.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  const WindowSize size = FirstSize(o);
  WindowPtr window(SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height, flags));
  if (!window) throw BackendError(SdlErrorText("cannot open the window"));
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  return window;
}

bool OffscreenDriver() {
  // SDL gives null while no video driver is running, and a string_view must not be built from
  // that.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) == "offscreen";
}

// Whether the machine has a graphics device an accelerated renderer could use. Without one,
// SDL's "accelerated" renderer is OpenGL drawn on the processor by a software rasteriser:
// slower to start and far larger than SDL's own software renderer.
bool HasGraphicsDevice() {
#if defined(__linux__)
  // With an error_code, exists reports a path it cannot examine as false instead of throwing, so
  // such a node counts as absent.
  std::error_code error;
  for (const char* node : {"/dev/dri", "/dev/dxg"}) {
    if (std::filesystem::exists(node, error)) return true;
  }
  return false;
#else
  return true;
#endif
}

struct RendererChoice {
  RendererPtr renderer;
  std::string why;  // for the log line
};

// Tries the driver named by the hint first, unless software is forced, then an accelerated
// renderer where one makes sense, and ends at SDL's software renderer, with the reason kept in
// `why`. Only a failure of that last one throws. The hints are read while a renderer is being
// created, so each has to be set before the SDL_CreateRenderer call it is meant for.
RendererChoice MakeRenderer(SDL_Window* window, const SdlBackend::Options& o) {
  // Sprites that share a texture in a row go to an accelerated renderer in one batch; the
  // software renderer only loses by batching (it draws some three times slower).
  const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  std::string why;
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool askedSoftware = asked && std::string_view(asked) == "software";
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, askedSoftware ? "0" : "1");
  // The software renderer draws into the window's own pixels; SDL would otherwise put an
  // OpenGL renderer behind them (under the offscreen driver, a software GL in a library).
  if (askedSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (asked && *asked && !o.forceSoftware) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, vsync)) {
      return {RendererPtr(r), std::string("SDL_RENDER_DRIVER=") + asked};
    }
    // A named driver that fails does not stop the start: control drops to the software renderer
    // below, and this text ends up in the log line.
    why = SdlErrorText(std::string("SDL_RENDER_DRIVER=") + asked + " failed");
  } else if (o.forceSoftware) {
    why = "asked for";
  } else if (OffscreenDriver()) {
    why = "offscreen";
  } else if (!HasGraphicsDevice()) {
    why = "no graphics device";
  } else {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync)) {
      return {RendererPtr(r), "accelerated"};
    }
    why = SdlErrorText("no accelerated renderer");
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Takes back the batching that was switched on above for a renderer that was then not made.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "0");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) throw BackendError(SdlErrorText("cannot make a renderer for the window"));
  return {RendererPtr(r), why};
}

Uint8 Channel(float v) {
  // Adding a half before the cut rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0
  // gives 255.5, cut to 255.
  return static_cast<Uint8>(Clamp01(v) * 255 + 0.5f);
}

// NoteInput and StepsPerFrame are both given this clock, so their times can be compared, and a
// change of the system's date does not disturb them.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Color BackgroundOf(World& world) {
  const Camera* camera = Camera::Main(world);
  return camera ? camera->backgroundColor : Color::Black();
}

// Asks the renderer itself instead of trusting how it was chosen, since a driver named through the
// hint may be the software one too. If SDL cannot answer, the renderer counts as not software.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// Declared in the order they are made; destroyed the other way round.
struct SdlBackend::Parts {
  // The caches and the executor take raw pointers or references to members declared above them, so
  // the order of the declarations is also the order of lifetimes. The renderer is moved out of
  // `choice`, which from then on serves only for its `why`.
  explicit Parts(const Options& o)
      : options(o),
        window(MakeWindow(options)),
        choice(MakeRenderer(window.get(), options)),
        renderer(std::move(choice.renderer)),
        sprites(renderer.get()),
        texts(renderer.get(), fonts),
        software(IsSoftware(renderer.get())),
        executor(renderer.get(), sprites, texts, software) {}

  Options options;
  SdlLibrary library;
  WindowPtr window;
  RendererChoice choice;
  RendererPtr renderer;
  FontSet fonts;
  SpriteTextureCache sprites;
  TextTextureCache texts;
  bool software;
  DrawListExecutor executor;
  std::shared_ptr<SdlAudioOutput> audio;
  std::string audioProblem;
  std::string rendererName;
  bool rendererLogged = false;
  SdlEventRouter router;
  FramePacer pacer;
  IdleRate idle;
  DrawList drawList;  // the frame last drawn
  DrawList nextList;  // the frame being built, to compare with it
  Color drawnBackground = Color::Clear();
  bool redraw = true;  // the window's pixels need drawing whatever the list says
  int pixelWidth = 0;
  int pixelHeight = 0;
  PortraitFrame frame;  // where the game's screen lies in the window
  int presents = 0;
};

SdlBackend::SdlBackend() : SdlBackend(Options{}) {}

SdlBackend::SdlBackend(Options options) : parts_(std::make_unique<Parts>(options)) {
  Parts& p = *parts_;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(p.renderer.get(), &info) == 0) p.rendererName = info.name;
  SDL_SetRenderDrawBlendMode(p.renderer.get(), SDL_BLENDMODE_BLEND);
  // Sets the pixel size that Attach passes on to the world, so it has to run before the first
  // Attach.
  UpdateSurfaceSize();
  // Mapping a window on X11 queues shown, hidden, shown: that says nothing of the player and
  // would pause and resume the game at its first frame.
  SDL_PumpEvents();
  // Pumping first brings the waiting events into SDL's queue, where the flush can reach them; it
  // drops window events alone and leaves input queued.
  SDL_FlushEvent(SDL_WINDOWEVENT);
  if (p.options.audio) {
    try {
      p.audio = std::make_shared<SdlAudioOutput>();
    } catch (const BackendError& e) {
      // A missing sound device does not stop the backend: `audio` stays null, and Attach passes
      // this text on to the world's SoundPlayer.
      p.audioProblem = e.what();
    }
  } else {
    p.audioProblem = "sound is off";
  }
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::UpdateSurfaceSize() {
  Parts& p = *parts_;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(p.window.get(), &ww, &wh);
  if (SDL_GetRendererOutputSize(p.renderer.get(), &p.pixelWidth, &p.pixelHeight) != 0) {
    p.pixelWidth = ww;
    p.pixelHeight = wh;
  }
  const Vec2 density{ww > 0 ? static_cast<float>(p.pixelWidth) / static_cast<float>(ww) : 1,
                     wh > 0 ? static_cast<float>(p.pixelHeight) / static_cast<float>(wh) : 1};
  p.frame = FitPortraitFrame(p.pixelWidth, p.pixelHeight);
  p.router.SetSurface(density, p.pixelWidth, p.pixelHeight, p.frame);
}

void SdlBackend::Attach(World& world) {
  Parts& p = *parts_;
  if (!p.rendererLogged) {
    p.rendererLogged = true;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(p.renderer.get(), &info);
    // The software renderer presents without waiting for the display, whatever it reports.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !p.software;
    world.log().Info("Renderer: " + p.rendererName + " (" + p.choice.why +
                     (vsync ? ", vsync" : "") + ")");
  }
  Screen& screen = world.Service<Screen>();
  screen.FitWindow(p.pixelWidth, p.pixelHeight);
  screen.SetSafeArea(Rect{0, 0, float(p.frame.width), float(p.frame.height)});
  SoundPlayer& sound = world.Service<SoundPlayer>();
  if (p.audio) {
    sound.SetOutput(p.audio);
  } else {
    // A sound device that was wanted and is missing is worth a warning, which a window shows.
    sound.SetSilent(p.audioProblem, p.options.audio ? LogLevel::Warning : LogLevel::Info);
  }
}

bool SdlBackend::PumpEvents(World& world) {
  Attach(world);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Noted before it is routed, so that the RenderFrame for an uncovered window can clear the
    // redraw flag this sets. The other way round the flag would outlive that frame and force the
    // next one to be drawn as well.
    NoteEvent(event);
    switch (parts_->router.Handle(event, world)) {
      case SdlEventRouter::Outcome::Closed:
        // Leaves at once; events behind this one stay in SDL's queue.
        return false;
      case SdlEventRouter::Outcome::Resized:
        // Measure first, then attach: Attach copies the stored size into the world's Screen, which
        // would otherwise keep the old one until the next call.
        UpdateSurfaceSize();
        Attach(world);
        break;
      case SdlEventRouter::Outcome::Exposed:
        // Uncovered: the last frame comes back at once, also while the game is paused.
        RenderFrame(world);
        Present();
        break;
      case SdlEventRouter::Outcome::ToggleFullScreen:
        ToggleFullScreen();
        break;
      case SdlEventRouter::Outcome::Handled:
        break;
    }
  }
  return true;
}

void SdlBackend::NoteEvent(const SDL_Event& event) {
  Parts& p = *parts_;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      p.redraw = true;  // shown, uncovered, resized: the pixels may be gone
      // A window event also counts as input, so that the idle rate hears of it.
      [[fallthrough]];
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      p.idle.NoteInput(SteadySeconds());
      break;
    default:
      break;
  }
}

void SdlBackend::Draw(World& world, const DrawList& list, Color background) {
  Parts& p = *parts_;
  SDL_Renderer* renderer = p.renderer.get();
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
  const bool letterboxed = p.frame.width < p.pixelWidth || p.frame.height < p.pixelHeight;
  const Color around = letterboxed ? Screen::kBackdrop : background;
  SDL_SetRenderDrawColor(renderer, Channel(around.r), Channel(around.g), Channel(around.b), 255);
  SDL_RenderClear(renderer);
  // The game draws into its frame only; SDL's viewport (top-left origin) places it there.
  const SDL_Rect frame{p.frame.x, p.pixelHeight - p.frame.y - p.frame.height, p.frame.width,
                       p.frame.height};
  SDL_RenderSetViewport(renderer, &frame);
  if (letterboxed) {
    SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderFillRect(renderer, nullptr);
  }
  p.executor.Execute(list, world.Service<SpriteLibrary>(), p.frame.height);
  // Back to the whole window, which a screenshot reads.
  SDL_RenderSetViewport(renderer, nullptr);
  p.drawnBackground = background;
  p.redraw = false;
}

// Draws whether or not anything changed and does not present, so that Screenshot can read the
// pixels back before they are shown.
void SdlBackend::RenderFrame(World& world) {
  Attach(world);
  Parts& p = *parts_;
  world.Service<RenderPipeline>().BuildFrame(world, p.drawList);
  Draw(world, p.drawList, BackgroundOf(world));
}

// Builds into nextList so that drawList still holds the last frame to compare with. On false
// nothing was drawn and the caller must not present; on true the new frame waits for Present.
bool SdlBackend::RenderFrameIfChanged(World& world) {
  Attach(world);
  Parts& p = *parts_;
  world.Service<RenderPipeline>().BuildFrame(world, p.nextList);
  const Color background = BackgroundOf(world);
  if (!p.redraw && background == p.drawnBackground && p.nextList == p.drawList) return false;
  std::swap(p.drawList, p.nextList);  // both keep their storage
  Draw(world, p.drawList, background);
  return true;
}

void SdlBackend::SetWindowSize(int width, int height) {
  SDL_SetWindowSize(parts_->window.get(), width, height);
}

void SdlBackend::Present() {
  SDL_RenderPresent(parts_->renderer.get());
  ++parts_->presents;
}

void SdlBackend::ToggleFullScreen() {
  SDL_SetWindowFullscreen(parts_->window.get(), fullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlBackend::fullScreen() const {
  return (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Reads back what the renderer holds at this moment, so it belongs after a draw and before
// Present, since SDL does not promise the contents once a frame is presented. On failure the
// reason goes to `error`, which may be null.
bool SdlBackend::SavePng(const std::filesystem::path& path, std::string* error) {
  Parts& p = *parts_;
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, p.pixelWidth, p.pixelHeight, 24, SDL_PIXELFORMAT_RGB24));
  if (!surface ||
      SDL_RenderReadPixels(p.renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                           surface->pitch) != 0 ||
      IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    if (error) *error = SdlErrorText("cannot save " + path.string());
    return false;
  }
  return true;
}

bool SdlBackend::Screenshot(World& world, const std::filesystem::path& path, std::string* error) {
  RenderFrame(world);
  return SavePng(path, error);
}

void SdlBackend::RunLoop(World& world) {
  using Clock = std::chrono::steady_clock;
  const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  Parts& p = *parts_;
  p.pacer.Reset();
  auto last = Clock::now();
  while (true) {
    if (!PumpEvents(world)) return;
    if (world.quitRequested()) {
      world.SendApplicationQuit();
      return;
    }
    // Resetting the pacer and `last` on each turn keeps the time spent paused from becoming a
    // burst of steps. The wait is given no event to fill, so what wakes it stays queued for
    // PumpEvents.
    if (p.router.paused()) {
      // Suspended, as on a phone: no steps until the window comes back, and no catching up.
      SDL_WaitEventTimeout(nullptr, 100);
      p.pacer.Reset();
      last = Clock::now();
      continue;
    }
    // A target rate of zero or below means 60 steps a second.
    const int fps = world.targetFrameRate() > 0 ? world.targetFrameRate() : 60;
    const double step = 1.0 / fps;
    const auto now = Clock::now();
    const int steps = p.pacer.Advance(seconds(now - last), step);
    last = now;
    // Each step covers the same game time, however late the loop is; a quit asked for in one step
    // keeps the remaining ones from running.
    for (int i = 0; i < steps && !world.quitRequested(); ++i) world.Step(static_cast<float>(step));
    if (steps > 0 && !world.quitRequested() && RenderFrameIfChanged(world)) Present();
    // A still game sleeps through the steps it draws no frame for; they run when it wakes.
    const int stepsPerFrame = p.idle.StepsPerFrame(SteadySeconds());
    // The time already spent in this turn is taken off. At 60 steps a second with four steps per
    // frame, 10 ms to the next step and 3 ms spent, the wait is 10 + 50 - 3 = 57 ms. Half a
    // millisecond or less is not slept at all.
    const double wait =
        p.pacer.UntilNextStep(step) + (stepsPerFrame - 1) * step - seconds(Clock::now() - last);
    if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

int SdlBackend::pixelWidth() const {
  return parts_->pixelWidth;
}
int SdlBackend::pixelHeight() const {
  return parts_->pixelHeight;
}
const std::string& SdlBackend::rendererName() const {
  return parts_->rendererName;
}
bool SdlBackend::software() const {
  return parts_->software;
}
bool SdlBackend::paused() const {
  return parts_->router.paused();
}
bool SdlBackend::hasAudio() const {
  return parts_->audio != nullptr;
}
int SdlBackend::playingSounds() const {
  return parts_->audio ? parts_->audio->playingChannels() : 0;
}
int SdlBackend::textRasterCount() const {
  return parts_->texts.rasterCount();
}
int SdlBackend::textCacheHits() const {
  return parts_->texts.hitCount();
}
int SdlBackend::spriteRasterCount() const {
  return parts_->sprites.rasterCount();
}
int SdlBackend::spriteCacheHits() const {
  return parts_->sprites.hitCount();
}
int SdlBackend::rectRasterCount() const {
  return parts_->executor.rectRasterCount();
}
int SdlBackend::scaledCopyCount() const {
  return parts_->executor.scaledCopiesMade();
}
const DrawList& SdlBackend::lastDrawList() const {
  return parts_->drawList;
}
Rect SdlBackend::TextInk(const TextCommand& command) {
  return parts_->executor.TextInk(command);
}
int SdlBackend::presentCount() const {
  return parts_->presents;
}

}  // namespace eng::sdl
