// The point-in-time texts: a text either reads, and then writes back to exactly the same text,
// or the strict parse refuses it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/data/time_text.hpp"

namespace {

void Check(std::string_view text, auto tryParse, auto parse, auto format) {
  const auto time = tryParse(text);
  try {
    const eng::TimePoint strict = parse(text);
    if (!time || *time != strict || format(strict) != text) std::abort();
  } catch (const eng::TimeParseError&) {
    if (time) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, eng::TryParseTime, eng::ParseTime, eng::FormatTime);
  Check(text, eng::TryParseUniversalSortable, eng::ParseUniversalSortable,
        eng::FormatUniversalSortable);
  return 0;
}
