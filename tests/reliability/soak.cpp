// A day of game time headless on the late-game save, in a real save file, with the resident
// memory sampled: after the warm-up it must stay flat (within 2 %). The game plays both scenes:
// the pond scene with a tap now and then, and a visit to the restaurant every few hours (a ninth
// of the period, the first a third of the way in, so that the warm-up includes one).
//
//   lk_soak [--hours H] [--warmup-hours W] [--visit-every-hours V] [--tolerance PERCENT]
//
// Prints one summary line; exits 1 when the memory grew.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/content/content_files.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/save_status_overlay.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/support/late_game_save.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kSampleEvery = 60;            // game seconds between memory samples
constexpr double kTapEvery = 30;               // game seconds between taps
constexpr double kRestaurantEvery = 3 * 3600;  // a visit to the restaurant every three hours
constexpr double kRestaurantVisit = 20 * 60;   // of twenty minutes

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

struct Options {
  double hours = 24;
  double warmupHours = 2;
  double visitEveryHours = 3;
  double tolerancePercent = 2;
};

Options ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const double value = std::atof(argv[i + 1]);
    if (flag == "--hours") {
      options.hours = value;
    } else if (flag == "--warmup-hours") {
      options.warmupHours = value;
    } else if (flag == "--visit-every-hours") {
      options.visitEveryHours = value;
    } else if (flag == "--tolerance") {
      options.tolerancePercent = value;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--hours H] [--warmup-hours W] [--visit-every-hours V] "
                   "[--tolerance PERCENT]\n",
                   argv[0]);
      std::exit(2);
    }
  }
  if (argc % 2 == 0) std::exit(2);
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseArguments(argc, argv);
  lk_test::TempFolder folder;
  auto store = std::make_shared<eng::SqliteStore>(folder / "save.db");
  lk_test::WriteLateGameSave(*store);
  auto clock = std::make_shared<eng::ManualClock>(eng::ManualClock::StartingNow());

  eng::World::Options worldOptions;
  worldOptions.store = store;
  worldOptions.clock = clock;
  worldOptions.logLevel = eng::LogLevel::Error;
  eng::World world(worldOptions);
  world.Service<eng::SpriteLibrary>().SetArtFolder(game::ContentDir(world) / "art");
  game::RegisterGameScenes(world);
  world.LoadScene(game::kPondScene);
  game::BuildSaveStatusOverlay(world);
  eng::HeadlessBackend::Options backendOptions;
  backendOptions.frameTime = static_cast<float>(kFrame);
  backendOptions.buildDrawList = true;
  eng::HeadlessBackend backend(world, backendOptions);
  eng::Input& input = world.Service<eng::Input>();
  std::mt19937 random(16);

  const auto started = std::chrono::steady_clock::now();
  const long long frames = static_cast<long long>(options.hours * 3600 / kFrame);
  const long long sampleEvery = static_cast<long long>(kSampleEvery / kFrame);
  const long long tapEvery = static_cast<long long>(kTapEvery / kFrame);
  const long long visitEvery = static_cast<long long>(options.visitEveryHours * 3600 / kFrame);
  const long long visitStart = visitEvery / 3;
  const long long visitEnd = visitStart + visitEvery / 9;
  std::vector<double> afterWarmUp;
  for (long long frame = 1; frame <= frames; ++frame) {
    if (frame % tapEvery == 0) {
      const eng::Vec2 at{static_cast<float>(random() % 540), static_cast<float>(random() % 960)};
      input.QueuePointerDown(at);
    } else if (frame % tapEvery == 2) {
      input.QueuePointerUp({270, 480});
    }
    if (frame % visitEvery == visitStart) world.LoadScene(game::kRestaurantScene);
    if (frame % visitEvery == visitEnd) world.LoadScene(game::kPondScene);
    clock->AdvanceSeconds(kFrame);
    backend.Step();
    if (frame % sampleEvery == 0 &&
        static_cast<double>(frame) * kFrame >= options.warmupHours * 3600) {
      afterWarmUp.push_back(ResidentMiB());
    }
  }
  world.SendApplicationQuit();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (afterWarmUp.size() < 2) {
    std::printf("game time: too short to sample after the warm-up\n");
    return 2;
  }
  const auto [low, high] = std::minmax_element(afterWarmUp.begin(), afterWarmUp.end());
  const double growth = (*high - *low) / *low * 100;
  const bool flat = growth <= options.tolerancePercent;
  std::printf(
      "game time: %.1f h headless on the late-game save in %.0f s; resident memory after a %.1f h "
      "warm-up %.1f-%.1f MiB over %zu samples (%.2f %%, limit %.0f %%): %s\n",
      options.hours, wall, options.warmupHours, *low, *high, afterWarmUp.size(), growth,
      options.tolerancePercent, flat ? "flat" : "GREW");
  return flat ? 0 : 1;
}
