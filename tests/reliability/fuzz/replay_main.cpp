// Runs a fuzz target without libFuzzer, with any compiler: every file of the corpus folders,
// then mutations of them, the same ones for the same seed. The short runs of `make test` use it;
// `make fuzz` runs the real fuzzer.
//
//   fuzz_replay_NAME [--mutations N] [--seed S] FOLDER...

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Pieces that parsers care about, spliced in as a fuzzer's dictionary would.
constexpr std::string_view kTokens[] = {
    "9999999999999999999999", "-", "+", " ", "\t", "\n", "0", "{", "}", "[", "]", "\"", ":",
    ",", "null", "true", "1e308", "-1e308", "NaN", "\\u0000", "2026-12-18 01:13:01", "Z",
    "29", "23:59:59", "wait ", "frames ", "tap ", "set ", " int ", " float ", " text ",
    "restart +", "clock +", "scene ", "#", "*:", ".", ":Button", "expect ", " value "};

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string Mutate(std::string input, const std::vector<std::string>& corpus,
                   std::mt19937_64& random) {
  const auto below = [&random](std::size_t n) {
    return n == 0 ? 0 : static_cast<std::size_t>(random() % n);
  };
  const std::size_t edits = 1 + below(6);
  for (std::size_t e = 0; e < edits; ++e) {
    const std::size_t at = below(input.size() + 1);
    switch (below(6)) {
      case 0:
        if (!input.empty()) input[below(input.size())] ^= static_cast<char>(1 << below(8));
        break;
      case 1:
        input.insert(at, 1, static_cast<char>(random() & 0xff));
        break;
      case 2:
        input.erase(at, below(8));
        break;
      case 3:
        input.insert(at, kTokens[below(std::size(kTokens))]);
        break;
      case 4:
        input.insert(at, input.substr(below(input.size() + 1), below(16)));
        break;
      default: {
        const std::string& other = corpus[below(corpus.size())];
        input.insert(at, other.substr(below(other.size() + 1), below(32)));
      }
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  long mutations = 2000;
  std::uint64_t seed = 1;
  std::vector<std::string> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--mutations" && i + 1 < argc) {
      mutations = std::atol(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      for (const auto& entry : std::filesystem::directory_iterator(arg)) {
        std::ifstream file(entry.path(), std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
      }
    }
  }
  if (corpus.empty()) {
    std::fprintf(stderr, "usage: %s [--mutations N] [--seed S] CORPUS_FOLDER...\n", argv[0]);
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  for (const std::string& input : corpus) Run(input);
  std::mt19937_64 random(seed);
  for (long i = 0; i < mutations; ++i) Run(Mutate(corpus[random() % corpus.size()], corpus, random));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // A failing input aborts the process before this line, with the sanitizer's report.
  std::printf("fuzz replay %s: %zu seeds and %ld mutations, 0 failures, %.1f s\n",
              std::filesystem::path(argv[0]).filename().c_str(), corpus.size(), mutations,
              seconds);
  return 0;
}
