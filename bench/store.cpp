// What one Save() costs: the SQLite store against stores of the same durability. The store's
// WAL with synchronous=NORMAL survives a crash of the game but not a power loss; its fair
// partner is a store that rewrites one whole key-value file per save, as simple key-value
// stores do, without fsync. The rewrite with fsync survives a power loss; its partner is the
// same SQLite transaction with synchronous=FULL.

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
#include <variant>
#include <vector>

#include "engine/store/settings_store.hpp"
#include "engine/store/sqlite_database.hpp"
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

// The store's own transaction of upserts, on a connection with synchronous=FULL: every
// commit waits for the disk.
class SqliteFullStore final : public eng::SettingsStore {
 public:
  explicit SqliteFullStore(const std::filesystem::path& path)
      : database_(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE),
        schema_(Schema(database_)),
        begin_(database_.Prepare("BEGIN IMMEDIATE")),
        commit_(database_.Prepare("COMMIT")),
        upsert_(database_.Prepare(
            "INSERT INTO settings(key, kind, ivalue, fvalue, tvalue) VALUES(?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, "
            "fvalue = excluded.fvalue, tvalue = excluded.tvalue")) {}

 protected:
  void Commit(bool, const std::vector<Change>& changes) override {
    begin_.Run();
    for (const Change& change : changes) {
      upsert_.Reset();
      upsert_.BindText(1, change.key);
      const eng::StoredValue& value = *change.value;
      if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        upsert_.BindInt(2, 0);
        upsert_.BindInt(3, *integer);
      } else if (const auto* number = std::get_if<float>(&value)) {
        upsert_.BindInt(2, 1);
        upsert_.BindDouble(4, static_cast<double>(*number));
      } else {
        upsert_.BindInt(2, 2);
        upsert_.BindText(5, std::get<std::string>(value));
      }
      upsert_.Run();
    }
    commit_.Run();
  }

 private:
  static bool Schema(eng::SqliteDatabase& database) {
    database.Execute("PRAGMA journal_mode=WAL");
    database.Execute("PRAGMA synchronous=FULL");
    database.Execute(
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
        "NULL, ivalue INTEGER, fvalue REAL, tvalue TEXT) WITHOUT ROWID");
    return true;
  }

  eng::SqliteDatabase database_;
  bool schema_;  // made before the statements are prepared, which need the table
  eng::SqliteStatement begin_;
  eng::SqliteStatement commit_;
  eng::SqliteStatement upsert_;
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

void BM_SqliteFullSyncSave(benchmark::State& state) {
  const TempDir temp;
  SqliteFullStore store(temp.path() / "save.db");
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

// Without a sync: the store and a rewrite. With one: SQLite and a rewrite.
BENCHMARK(BM_SqliteStoreSave)->ArgName("writes")->Arg(1)->Arg(50)->UseRealTime();
BENCHMARK(BM_WholeFileNoSyncSave)->ArgName("writes")->Arg(1)->Arg(50)->UseRealTime();
BENCHMARK(BM_SqliteFullSyncSave)->ArgName("writes")->Arg(1)->Arg(50)->UseRealTime();
BENCHMARK(BM_WholeFileFsyncSave)->ArgName("writes")->Arg(1)->Arg(50)->UseRealTime();

}  // namespace
