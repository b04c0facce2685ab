// The records' JSON reader, on the shape of a saved list: any text is read or refused with
// JsonParseError or JsonRecordError, and a record read writes and reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_record.hpp"

namespace fuzz {

struct Tip {
  float x = 0;
  float y = 0;
  eng::BigAmount amount;
  bool collected = false;
};
LK_JSON_RECORD(Tip, x, y, amount, collected)

struct Visitor {
  int table = 0;
  std::string dish;
  std::vector<Tip> tips;
  std::uint8_t mood = 0;
};
LK_JSON_RECORD(Visitor, table, dish, tips, mood)

struct Saved {
  std::vector<Visitor> visitors;
  std::vector<Tip> tips;
  double since = 0;
};
LK_JSON_RECORD(Saved, visitors, tips, since)

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::Saved saved;
  try {
    saved = eng::RecordFromJsonText<fuzz::Saved>(text);
  } catch (const eng::JsonParseError&) {
    return 0;
  } catch (const eng::JsonRecordError&) {
    return 0;
  }
  // What was read writes out and reads back as the same text.
  std::string written;
  try {
    written = eng::RecordToJsonText(saved);
  } catch (const eng::JsonRecordError&) {
    return 0;  // a number JSON cannot hold (a NaN read as null is refused on writing)
  }
  if (eng::RecordToJsonText(eng::RecordFromJsonText<fuzz::Saved>(written)) != written) {
    std::abort();
  }
  return 0;
}
