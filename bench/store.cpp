// What one Save() costs: the SQLite store (WAL, synchronous=NORMAL) against a store that
// rewrites one whole key-value file per save, as simple key-value stores do.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/settings_store.hpp"
#include "engine/store/sqlite_store.hpp"

namespace {

// A real save holds a few hundred keys.
constexpr int kKeys = 300;

class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lakeside-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The baseline: every save writes all keys to a temporary file, optionally syncs it, and
// renames it over the old one.
class WholeFileStore final : public eng::SettingsStore {
 public:
  WholeFileStore(std::filesystem::path path, bool sync) : path_(std::move(path)), sync_(sync) {}

 protected:
  void Commit(bool, const std::vector<Change>&) override {
    std::string text;
    for (const auto& [key, value] : All()) {
      text += key;
      text += '\t';
      text += std::to_string(value.index());
      text += '\t';
      text += eng::StoredValueText(value);
      text += '\n';
    }
    const std::string temporary = path_.string() + ".tmp";
    {
      const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
      if (file.get() < 0) throw std::runtime_error("cannot write " + temporary);
      if (write(file.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        throw std::runtime_error("short write to " + temporary);
      }
      if (sync_ && fsync(file.get()) != 0) throw std::runtime_error("fsync failed");
    }
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
      throw std::runtime_error("cannot rename " + temporary);
    }
  }

 private:
  std::filesystem::path path_;
  bool sync_;
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("FishingAreaI_" + std::to_string(i) + "_LEVEL");
  return keys;
}

void Fill(eng::SettingsStore& store, const std::vector<std::string>& keys) {
  for (int i = 0; i < kKeys; ++i) {
    switch (i % 3) {
      case 0:
        store.SetInt(keys[i], i);
        break;
      case 1:
        store.SetFloat(keys[i], static_cast<float>(i) * 0.37f);
        break;
      default:
        store.SetString(keys[i], "123456789012345678901234567890" + std::to_string(i));
        break;
    }
  }
  store.Save();
}

// Each iteration writes range(0) integer keys and saves once.
void RunSaves(benchmark::State& state, eng::SettingsStore& store) {
  const std::vector<std::string> keys = Keys();
  Fill(store, keys);
  const auto writes = static_cast<int>(state.range(0));
  std::int32_t counter = 0;
  std::size_t cursor = 0;
  for (auto _ : state) {
    for (int i = 0; i < writes; ++i) {
      store.SetInt(keys[cursor], ++counter);
      cursor = (cursor + 3) % keys.size();
    }
    store.Save();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SqliteStoreSave(benchmark::State& state) {
  const TempDir temp;
  eng::SqliteStore store(temp.path() / "save.db");
  RunSaves(state, store);
}

void BM_WholeFileFsyncSave(benchmark::State& state) {
  const TempDir temp;
  WholeFileStore store(temp.path() / "save.txt", /*sync=*/true);
  RunSaves(state, store);
}

void BM_WholeFileNoSyncSave(benchmark::State& state) {
  const TempDir temp;
  WholeFileStore store(temp.path() / "save.txt", /*sync=*/false);
  RunSaves(state, store);
}

BENCHMARK(BM_SqliteStoreSave)->Arg(1)->Arg(50)->UseRealTime();
BENCHMARK(BM_WholeFileFsyncSave)->Arg(1)->Arg(50)->UseRealTime();
BENCHMARK(BM_WholeFileNoSyncSave)->Arg(1)->Arg(50)->UseRealTime();

}  // namespace
