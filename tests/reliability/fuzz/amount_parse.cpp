// The amount parse: any text either reads (and then its decimal text reads back as the same
// amount) or is refused the same way by both parses.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/data/big_amount.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::BigAmount tolerant;
  const bool read = eng::BigAmount::TryParse(text, tolerant);
  try {
    const eng::BigAmount strict = eng::BigAmount::Parse(text);
    if (!read || strict != tolerant) std::abort();
    if (eng::BigAmount::Parse(strict.ToString()) != strict) std::abort();
  } catch (const eng::AmountParseError&) {
    if (read) std::abort();
  }
  return 0;
}
