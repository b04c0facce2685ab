// Garbage stores: every stored key set to what no save of the game holds (random bytes, a
// 5,000-digit number, 100 accented letters, negatives, broken and deeply nested JSON, NaN,
// values of the wrong kind, NUL bytes), then both scenes played for a few seconds of game time
// with random taps and drags. A store may end operations (the engine logs them and the next
// frame runs); it must never crash, hang, leak an exception out of the frame or trip a
// sanitizer, and every line it logs is valid UTF-8, every error about a stored JSON text naming
// its key.
//
//   lk_garbage_stores [--runs N] [--seed S] [--seconds T] [--log]
//
// Prints one summary line; exits 1 on a failure, naming the run's seed.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/data/log.hpp"
#include "engine/data/utf8_text.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/store/settings_store.hpp"
#include "game/content/content_files.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/save_status_overlay.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/support/stored_key_list.hpp"

namespace {

using lk_test::StoredKind;

constexpr float kFrame = 1.0f / 60.0f;
constexpr unsigned kWatchdogSeconds = 60;  // a run that takes longer has hung

// The run in progress, for the signal handlers (they can only read plain values).
volatile std::uint64_t currentSeed = 0;
constexpr int reportFd = STDERR_FILENO;

void SayWhichRun() {
  char line[96];
  const int n = std::snprintf(line, sizeof line, "garbage stores: failed in the run of seed %llu\n",
                              static_cast<unsigned long long>(currentSeed));
  if (n > 0 && write(reportFd, line, static_cast<std::size_t>(n)) < 0) return;
}

void OnFatalSignal(int number) {
  if (number == SIGALRM) {
    const char hung[] = "garbage stores: a run hung\n";
    if (write(reportFd, hung, sizeof hung - 1) < 0) return;
  }
  SayWhichRun();
  ::signal(number, SIG_DFL);
  raise(number == SIGALRM ? SIGABRT : number);
}

class Garbage {
 public:
  explicit Garbage(std::uint64_t seed) : random_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Text() {
    switch (Below(17)) {
      case 0:
        return std::string(5000, '9');
      case 1:
        return "-" + std::string(Below(60) + 1, '9');
      case 2:
        return std::to_string(-static_cast<long long>(random_() % 1000000));
      case 3:
        return Bytes(Below(64));
      case 4:
        return std::string(
            "12\0"
            "34",
            5);
      case 5:
        return std::string(Below(20000) + 1, '[');
      case 6:
        return Nested(Below(5000) + 1);
      case 7:
        return "{\"tips\":[{\"x\":\"left\",\"amount\":7}],";
      case 8:
        return "[1,2,{\"a\":null}]";
      case 9:
        return "2026-02-30 25:61:61";
      case 10:
        return Below(2) == 0 ? "2026-12-18 01:13:01Z" : "0001-01-01 00:00:00";
      case 11:
        return "";
      case 12:
        return " \t 13 \n";
      case 13:
        return "1e400";
      case 14:
        return "Монеты 💰 " + Bytes(8);
      case 15: {
        // Two-byte characters, whose cut at a byte count may fall inside one.
        std::string accents(static_cast<std::size_t>(Below(2)), 'x');
        for (int i = 0; i < 100; ++i) accents += "é";
        return accents;
      }
      default:
        return std::to_string(random_());
    }
  }
  std::int32_t Integer() {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t picks[] = {kMin, kMax, -1, 0, 1, 2, 3, 7, 100, -100, 1 << 20};
    if (Below(3) == 0) return static_cast<std::int32_t>(random_());
    return picks[Below(static_cast<int>(std::size(picks)))];
  }
  float Float() {
    const float picks[] = {std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::denorm_min(),
                           -1.0f,
                           0.0f,
                           1e9f,
                           -1e-9f};
    return picks[Below(static_cast<int>(std::size(picks)))];
  }
  // A value for the key: with the chance of `garbageShare` in ten garbage (most often of the
  // key's own kind, sometimes of another, sometimes nothing at all), otherwise a sound value,
  // so that the garbage meets the game deep inside as well as at its start.
  void Fill(eng::SettingsStore& store, const lk_test::StoredKey& key, int garbageShare) {
    if (Below(10) >= garbageShare) {
      FillSound(store, key);
      return;
    }
    const int pick = Below(10);
    if (pick == 0) return;  // absent
    const StoredKind kind = pick <= 6 ? key.kind : static_cast<StoredKind>(Below(3));
    switch (kind) {
      case StoredKind::Integer:
        store.SetInt(key.key, Integer());
        break;
      case StoredKind::Float:
        store.SetFloat(key.key, Float());
        break;
      case StoredKind::Text:
        store.SetString(key.key, Text());
        break;
    }
  }
  eng::Vec2 Point(eng::Vec2 screen) {
    return {std::uniform_real_distribution<float>(0, screen.x)(random_),
            std::uniform_real_distribution<float>(0, screen.y)(random_)};
  }

 private:
  void FillSound(eng::SettingsStore& store, const lk_test::StoredKey& key) {
    switch (key.kind) {
      case StoredKind::Integer:
        store.SetInt(key.key, Below(2) == 0 ? 1 : Below(8));
        break;
      case StoredKind::Float:
        store.SetFloat(key.key, static_cast<float>(Below(100)) / 10);
        break;
      case StoredKind::Text:
        if (key.key.find("Time") != std::string::npos ||
            key.key.find("TIME") != std::string::npos) {
          store.SetString(key.key, "2026-12-18 01:13:01");
        } else if (key.key.find("DATA") == std::string::npos &&
                   key.key.find("RESTAURANT") == std::string::npos) {
          store.SetString(key.key, std::to_string(random_() % 1000000000000ULL));
        }
        break;
    }
  }
  std::string Bytes(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(random_() & 0xff));
    return bytes;
  }
  static std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(static_cast<std::size_t>(depth), '}');
    return text;
  }
  std::mt19937_64 random_;
};

// Plays the scene for `seconds` of game time: a tap, a hold or a drag every few frames.
void Play(eng::World& world, Garbage& garbage, double seconds) {
  eng::Input& input = world.Service<eng::Input>();
  const eng::Vec2 screen{540, 960};
  const int frames = static_cast<int>(seconds / kFrame);
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % 6 == 0) {
      const eng::Vec2 at = garbage.Point(screen);
      input.QueuePointerDown(at);
      if (garbage.Below(3) == 0) input.QueuePointerMove(garbage.Point(screen));
    } else if (frame % 6 == 2) {
      input.QueuePointerUp(garbage.Point(screen));
    }
    world.Step(kFrame);
  }
}

struct Options {
  int runs = 50;
  std::uint64_t seed = 1;
  double seconds = 5;
  bool log = false;
};

Options ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    const bool hasValue = i + 1 < argc;
    if (flag == "--runs" && hasValue) {
      options.runs = std::atoi(argv[++i]);
    } else if (flag == "--seed" && hasValue) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (flag == "--seconds" && hasValue) {
      options.seconds = std::atof(argv[++i]);
    } else if (flag == "--log") {
      options.log = true;
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--seed S] [--seconds T] [--log]\n", argv[0]);
      std::exit(2);
    }
  }
  return options;
}

// Every line of the log is valid UTF-8, and every error about a stored JSON text (one that is
// not JSON, or records of the wrong shape) names the key it was read from. Empty when so.
std::string LogFault(const eng::LogCapture& log) {
  for (const eng::LogLine& line : log.lines()) {
    if (!eng::IsValidUtf8(line.text)) return "a log line is not valid UTF-8: " + line.text;
    const bool aboutJson = line.text.find("malformed JSON") != std::string::npos ||
                           line.text.find("member \"") != std::string::npos;
    if (line.level == eng::LogLevel::Error && aboutJson &&
        line.text.find("under \"") == std::string::npos) {
      return "an error names no key: " + line.text.substr(0, 300);
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseArguments(argc, argv);
  for (const int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM}) {
    ::signal(number, OnFatalSignal);
  }

  const std::vector<lk_test::StoredKey> keys = lk_test::EveryStoredKey();
  const auto started = std::chrono::steady_clock::now();
  int failures = 0;
  long long endedOperations = 0;
  for (int run = 0; run < options.runs; ++run) {
    const std::uint64_t seed = options.seed * 1000003ULL + static_cast<std::uint64_t>(run);
    currentSeed = seed;
    alarm(kWatchdogSeconds);
    Garbage garbage(seed);
    auto store = std::make_shared<eng::MemoryStore>();
    const int garbageShare = (run % 3 == 0) ? 10 : (run % 3 == 1 ? 5 : 2);
    for (const lk_test::StoredKey& key : keys) garbage.Fill(*store, key, garbageShare);
    try {
      eng::World::Options worldOptions;
      worldOptions.store = store;
      worldOptions.seed = seed;
      worldOptions.logLevel = eng::LogLevel::Error;
      eng::World world(worldOptions);
      // The game logs every operation the garbage ends; this tool reports its own findings.
      if (!options.log) world.log().MuteConsole();
      eng::LogCapture log(world.log());
      world.Service<eng::Screen>().SetSize(540, 960);
      world.Service<eng::SpriteLibrary>().SetArtFolder(game::ContentDir(world) / "art");
      game::RegisterGameScenes(world);
      for (const char* scene : {game::kPondScene, game::kRestaurantScene}) {
        world.LoadScene(scene);
        if (run == 0 || garbage.Below(2) == 0) game::BuildSaveStatusOverlay(world);
        Play(world, garbage, options.seconds);
      }
      world.SendApplicationPause(true);
      world.SendApplicationPause(false);
      world.SendApplicationQuit();
      endedOperations += log.Count(eng::LogLevel::Error);
      if (const std::string fault = LogFault(log); !fault.empty()) {
        ++failures;
        std::fprintf(stderr, "garbage stores: seed %llu: %s\n",
                     static_cast<unsigned long long>(seed), fault.c_str());
      }
    } catch (const std::exception& error) {
      // Out of the frame: a scene that cannot be built, which in the game ends the start.
      ++failures;
      char line[512];
      const int n = std::snprintf(line, sizeof line, "garbage stores: seed %llu: %s\n",
                                  static_cast<unsigned long long>(seed), error.what());
      if (n > 0 && write(reportFd, line, static_cast<std::size_t>(n)) < 0) return 1;
    }
    alarm(0);
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "garbage stores: %d runs, %d failures, %zu keys each, %lld operations ended by bad values, "
      "%.1f s\n",
      options.runs, failures, keys.size(), endedOperations, wall);
  return failures == 0 ? 0 : 1;
}
