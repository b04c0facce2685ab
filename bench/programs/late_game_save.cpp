// Writes the late game of bench/late_game.hpp into a save file, so that a whole game process
// can start on it: late_game_save PATH, then lakeside --save PATH.

#include <filesystem>
#include <iostream>
#include <memory>

#include "bench/late_game.hpp"
#include "engine/store/sqlite_store.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: late_game_save PATH (the file is replaced)\n";
    return 2;
  }
  const std::filesystem::path path = argv[1];
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::filesystem::remove(path.string() + "-wal", ignored);
  std::filesystem::remove(path.string() + "-shm", ignored);
  try {
    eng::World::Options options;
    options.store = std::make_shared<eng::SqliteStore>(path);
    eng::World world(options);
    bench_support::WriteLateGameSave(world);
  } catch (const std::exception& e) {
    std::cerr << "late_game_save: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
