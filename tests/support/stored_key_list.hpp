#pragma once
// Every key the game stores, for tests that fill a whole store: the single keys of the key
// index, and every family formed for each number or name the game uses (one past the end too).
// A key or family that joins the index joins this list, in its group in the .cpp.

#include <string>
#include <vector>

namespace lk_test {

// The kind of value the game itself writes under the key.
enum class StoredKind { Integer, Float, Text };

struct StoredKey {
  std::string key;
  StoredKind kind;
};

std::vector<StoredKey> EveryStoredKey();

}  // namespace lk_test
