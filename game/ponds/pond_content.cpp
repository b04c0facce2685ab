/*
 * Reads the stand and pond records from JSON, checks them field by field and keeps the result with
 * the world. LoadPondContent builds both lists; for each record a RecordReader carries the file
 * and record name into the failure messages, and a reader class fills one shared record. The lists
 * are indexed by pond id, with an empty entry 0, and the lookups by id rely on that. Checks on
 * table lengths happen here so that code which indexes by pond or fish level can count on the
 * entries being there.
 */
#include "game/ponds/pond_content.hpp"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/world.hpp"
#include "game/content/content_files.hpp"
#include "game/content/kept_content.hpp"

namespace game {
namespace {

// The failure text for _delayTimerPond spells out this 60, so the two must change together.
constexpr double kLongestCycleSeconds = 60;
// Sizes the stand panel, the renovation lists and the memory hold with room to spare; a table
// past them is a mistake in the content, refused at start rather than played.
constexpr int kHighestStandBand = 1'000'000;    // the stand levels of the price bands
constexpr std::size_t kMostBonusEntries = 100;  // bonus steps of one stand
constexpr int kMostUpgradesPerStep = 10'000;
constexpr int kHighestBonusFactor = 1000;
constexpr int kMostBonusCrystals = 1'000'000'000;
// Counts level 0 as well, hence 21 entries for a highest level of 20; the message passed with the
// _priceCoinPond check repeats that range.
constexpr std::size_t kMostPondLevels = 21;     // pond levels 0 to 20
constexpr std::size_t kMostLevelEntries = 100;  // any per-level table

// Names a record for failure messages, counting from 1: index 1 with the product Octopus gives
// record 2 ("Octopus"). It runs on raw JSON before any field is checked, so a label that is absent
// or not a string is passed over.
std::string RecordName(const eng::Json& json, std::size_t index) {
  std::string name = "record " + std::to_string(index + 1);
  for (const char* label : {"nameProduct", "_arealName"}) {
    const auto it = json.find(label);
    if (it != json.end() && it->is_string()) return name + " (\"" + it->get<std::string>() + "\")";
  }
  return name;
}

// Returns a reference into json, so the caller's document must outlive the use of the list. The
// shape is tested from the outside in, object, then key, then array, because each test needs the
// one before it to hold.
const eng::Json& RecordList(const eng::Json& json, std::string_view file) {
  if (!json.is_object() || !json.contains("records") || !json["records"].is_array())
    throw ContentError(file, "file", "needs a \"records\" array");
  const eng::Json& records = json["records"];
  if (records.size() != kPondCount)
    throw ContentError(file, "records",
                       "needs " + std::to_string(kPondCount) + " records (one per pond), has " +
                           std::to_string(records.size()));
  return records;
}

// The record's id must be its position: pond ids 1 to 6, each once, in order.
int CheckedId(const RecordReader& r, std::size_t index) {
  const int id = r.Int("_id");
  if (id != static_cast<int>(index) + 1)
    r.Fail("_id", "must be " + std::to_string(index + 1) + " (records are in pond order), is " +
                      std::to_string(id));
  return id;
}

// Parses the amount only to prove that it is valid and has the right sign, then returns the
// original text, which is what the records store. With positive false, zero passes, as for a free
// level or pond.
std::string Amount(const RecordReader& r, std::string_view field, const eng::Json& value,
                   bool positive) {
  if (!value.is_string()) r.Fail(field, "must be an amount written as decimal text");
  const std::string text = value.get<std::string>();
  eng::BigAmount amount;
  // Empty text is refused whatever TryParse makes of it.
  if (!eng::BigAmount::TryParse(text, amount) || text.empty())
    r.Fail(field, "\"" + text + "\" is not a whole decimal amount");
  if (amount.Sign() < 0 || (positive && amount.IsZero()))
    r.Fail(field, positive ? "must be greater than 0" : "must not be negative");
  return text;
}

void CheckSprite(const RecordReader& r, std::string_view field, const std::string& name,
                 std::string_view artDir) {
  if (name.empty()) r.Fail(field, "must name a sprite");
  // Without an art directory only the presence of a name is checked, so records can be read where
  // no art files exist.
  if (artDir.empty()) return;
  const std::filesystem::path svg = std::filesystem::path(artDir) / (name + ".svg");
  if (!std::filesystem::exists(svg))
    r.Fail(field, "names sprite \"" + name + "\", no " + svg.string());
}

// Sets only a lower limit; longer tables pass here and meet their upper limit in CountIn.
void NeedEntries(const RecordReader& r, std::string_view field, std::size_t has, std::size_t needs,
                 std::string_view why) {
  if (has < needs)
    r.Fail(field, "needs at least " + std::to_string(needs) + " entries (" + std::string(why) +
                      "), has " + std::to_string(has));
}

// Gives the spelling used for one array entry in messages: field _rateX and index 3 become
// _rateX[3].
std::string Place(std::string_view field, std::size_t index) {
  return std::string(field) + "[" + std::to_string(index) + "]";
}

std::vector<int> IntArray(const RecordReader& r, std::string_view field, int minimum) {
  std::vector<int> out;
  const eng::Json& array = r.Array(field);
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (!array[i].is_number_integer()) r.Fail(Place(field, i), "must be an integer");
    // Read as a wide integer and compared before the cast, so 3000000000 is refused instead of
    // being cut down to a wrong int.
    const long long v = array[i].get<long long>();
    if (v < minimum || v > 2'000'000'000)
      r.Fail(Place(field, i), "must lie in " + std::to_string(minimum) + " .. 2000000000");
    out.push_back(static_cast<int>(v));
  }
  return out;
}

std::vector<float> FloatArray(const RecordReader& r, std::string_view field) {
  std::vector<float> out;
  const eng::Json& array = r.Array(field);
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (!array[i].is_number()) r.Fail(Place(field, i), "must be a number");
    const double v = array[i].get<double>();
    // The upper limit lies well inside the range of float, so the narrowing below cannot turn a
    // large value into infinity.
    if (v < 0 || v > 1e30) r.Fail(Place(field, i), "must lie in 0 .. 1e30");
    out.push_back(static_cast<float>(v));
  }
  return out;
}

double Factor(const RecordReader& r, std::string_view field) {
  const double v = r.Number(field);
  // Written as a negated range test so that a NaN, which fails both comparisons, is refused as
  // well.
  if (!(v >= 1 && v <= 100)) r.Fail(field, "must lie in 1 .. 100, is " + std::to_string(v));
  return v;
}

}  // namespace

// A class rather than free functions because InventoryInfo names it as a friend; that is how it
// can write the private fields.
class InventoryInfoReader {
 public:
  static InventoryInfoRef Read(const RecordReader& r, std::size_t index, std::string_view artDir) {
    auto info = std::make_shared<InventoryInfo>();
    InventoryInfo& i = *info;
    // The id check comes first: the caller stores the record by position, so an id that differs
    // from the position would make lookups return another pond's stand.
    i._id = CheckedId(r, index);
    i._priceBase = Amount(r, "_priceBase", r.Field("_priceBase"), true);
    i._multiplPrice = Factor(r, "_multiplPrice");
    i._multiplPriceTwo = Factor(r, "_multiplPriceTwo");
    i._multiplPriceThree = Factor(r, "_multiplPriceThree");
    i._intervalLevelTwo =
        r.IntIn("_intervalLevelTwo", 1, kHighestStandBand, "a stand level that starts a band");
    i._intervalLevelThree =
        r.IntIn("_intervalLevelThree", 1, kHighestStandBand, "a stand level that ends a band");
    // Equal limits are accepted; only a reversed pair is refused.
    if (i._intervalLevelThree < i._intervalLevelTwo)
      r.Fail("_intervalLevelThree", "must not be below _intervalLevelTwo");
    i._updateBase = Amount(r, "_updateBase", r.Field("_updateBase"), true);
    // Not read through Factor because its range differs: values between 0 and 1 are allowed here,
    // and the upper limit is 1000 instead of 100.
    const double multiplUpdate = r.Number("_multiplUpdate");
    if (!(multiplUpdate > 0 && multiplUpdate <= 1000))
      r.Fail("_multiplUpdate", "must lie in (0, 1000]");
    i._multiplUpdate = static_cast<float>(multiplUpdate);

    ReadBonuses(r, i);

    i._pondIcon = r.Text("_pondIcon");
    CheckSprite(r, "_pondIcon", i._pondIcon, artDir);
    const eng::Json& coins = r.Array("_priceCoinPond");
    // Zero is allowed for these prices, unlike the base price above.
    for (std::size_t k = 0; k < coins.size(); ++k)
      i._priceCoinPond.push_back(Amount(r, Place("_priceCoinPond", k), coins[k], false));
    NeedEntries(r, "_priceCoinPond", i._priceCoinPond.size(), 2,
                "one per pond level from 0 to the highest, which is at least 1");
    r.CountIn("_priceCoinPond", i._priceCoinPond.size(), 2, kMostPondLevels,
              "one per pond level, 0 to 20");
    // The coin price table decides how many pond levels the stand has, and the other tables are
    // measured against it. Four coin prices mean levels 0 to 3, so at least four crystal prices
    // and four cycle times are needed, and five income factors.
    const std::size_t levels = i._priceCoinPond.size();  // pond levels 0 .. highest
    i._priceCrystalsPond = IntArray(r, "_priceCrystalsPond", 0);
    NeedEntries(r, "_priceCrystalsPond", i._priceCrystalsPond.size(), levels,
                "one per pond level, as _priceCoinPond");
    i._delayTimerPond = FloatArray(r, "_delayTimerPond");
    NeedEntries(r, "_delayTimerPond", i._delayTimerPond.size(), levels,
                "one cycle time per pond level");
    // FloatArray lets zero through, so the cycle times need this second test. It covers the whole
    // table, including entries past the highest pond level.
    for (std::size_t k = 0; k < i._delayTimerPond.size(); ++k) {
      const float seconds = i._delayTimerPond[k];
      if (!(seconds > 0 && seconds <= kLongestCycleSeconds))
        r.Fail(Place("_delayTimerPond", k), "cycle time must lie in (0, 60] seconds");
    }
    i._rateX = FloatArray(r, "_rateX");
    // One entry more than the other tables, so that reading the factor after the current one stays
    // in range even at the highest pond level.
    NeedEntries(r, "_rateX", i._rateX.size(), levels + 1,
                "one per pond level and one past the highest, for the next-factor label");
    // The lower limits were settled above against the number of levels; this pass adds the common
    // upper limit.
    for (const auto& [field, count] : {std::pair{"_priceCrystalsPond", i._priceCrystalsPond.size()},
                                       std::pair{"_delayTimerPond", i._delayTimerPond.size()},
                                       std::pair{"_rateX", i._rateX.size()}})
      r.CountIn(field, count, 1, kMostLevelEntries, "a per-level table");

    i._spriteIcon = r.Text("_spriteIcon");
    CheckSprite(r, "_spriteIcon", i._spriteIcon, artDir);
    i._descriptionFish = r.Text("_descriptionFish");
    const std::string product = r.Text("nameProduct");
    if (!ParseNameProduct(product, i.nameProduct))
      r.Fail("nameProduct",
             "\"" + product + "\" is not one of Fish, Octopus, Scallop, Shrimp, Crab, Fishhuga");
    i._priceCrystalsFish = IntArray(r, "_priceCrystalsFish", 0);
    // The fish level is used as the index directly, so entry 0 must exist although levels start at
    // 1: ten levels need eleven entries.
    NeedEntries(r, "_priceCrystalsFish", i._priceCrystalsFish.size(), kFishLevelMax + 1,
                "indexed by the fish level, 1 to 10");
    i._rateXFish = FloatArray(r, "_rateXFish");
    NeedEntries(r, "_rateXFish", i._rateXFish.size(), kFishLevelMax + 1,
                "indexed by the fish level, 1 to 10");
    r.CountIn("_priceCrystalsFish", i._priceCrystalsFish.size(), 1, kMostLevelEntries,
              "a per-level table");
    r.CountIn("_rateXFish", i._rateXFish.size(), 1, kMostLevelEntries, "a per-level table");
    return info;
  }

 private:
  static void ReadBonuses(const RecordReader& r, InventoryInfo& i) {
    const eng::Json& bonuses = r.Array("bonusInventories");
    // Entry 1 is the first one a stand works toward, and the stand is at its maximum once the
    // index reaches the last entry, so a table with one bonus step has three entries.
    NeedEntries(r, "bonusInventories", bonuses.size(), 3,
                "entry 0, at least one bonus step, and the last entry that marks the maximum");
    r.CountIn("bonusInventories", bonuses.size(), 3, kMostBonusEntries, "the stand's bonus steps");
    for (std::size_t k = 0; k < bonuses.size(); ++k) {
      const std::string place = Place("bonusInventories", k);
      // A nested reader whose record name includes the array position, so a bad crystalsBonus in
      // entry 2 is reported with its stand, bonusInventories[2] and the field.
      const RecordReader entry(r.file(), r.record() + ", field " + place, bonuses[k]);
      BonusInventory b;
      b.xBonusInventory =
          entry.IntIn("xBonusInventory", 1, kHighestBonusFactor, "an income multiplier");
      b.crystalsBonus = entry.IntIn("crystalsBonus", 0, kMostBonusCrystals, "crystals paid");
      b.counterStepBonus = entry.IntIn("counterStepBonus", 1, kMostUpgradesPerStep,
                                       "upgrades that fill the bonus slider");
      // Entries keep their order in the file, since a bonus step is found by its index.
      i.bonusInventories.push_back(b);
    }
  }
};

// Builds one pond record in the same way as the stand reader, with the same position check on the
// id. Its price may be zero, and its name must be one of the product names.
class FishingAreaInfoReader {
 public:
  static FishingAreaInfoRef Read(const RecordReader& r, std::size_t index,
                                 std::string_view artDir) {
    auto info = std::make_shared<FishingAreaInfo>();
    FishingAreaInfo& f = *info;
    f._id = CheckedId(r, index);
    f._spriteIcon = r.Text("_spriteIcon");
    CheckSprite(r, "_spriteIcon", f._spriteIcon, artDir);
    f._iconFish = r.Text("_iconFish");
    CheckSprite(r, "_iconFish", f._iconFish, artDir);
    f._priceAreal = Amount(r, "_priceAreal", r.Field("_priceAreal"), false);
    const std::string name = r.Text("_arealName");
    InventoryInfo::NameProduct product{};
    if (!ParseNameProduct(name, product))
      r.Fail("_arealName",
             "\"" + name + "\" is not one of Fish, Octopus, Scallop, Shrimp, Crab, Fishhuga");
    // The name is parsed as a product and the value is cast across, so NameAreal must give the
    // same numbers to the same names as NameProduct.
    f._arealName = static_cast<FishingAreaInfo::NameAreal>(product);
    return info;
  }
};

// An empty reference, such as entry 0 of the lists, gives empty text instead of being
// dereferenced.
std::string FieldTextOf(const InventoryInfoRef& info) {
  return info ? info->ToString() : std::string();
}

std::string FieldTextOf(const FishingAreaInfoRef& info) {
  return info ? info->ToString() : std::string();
}

const InventoryInfo& PondContent::Inventory(int id) const {
  // Id 0 is refused before the list is touched, because its entry is only a filler. The bound and
  // null tests also cover content that holds fewer records, or gaps, such as a list set by hand.
  if (id < 1 || id >= static_cast<int>(inventoryInfo.size()) || !inventoryInfo[id])
    throw std::out_of_range("no stand record for pond id " + std::to_string(id));
  return *inventoryInfo[static_cast<std::size_t>(id)];
}

const FishingAreaInfo& PondContent::FishingArea(int id) const {
  if (id < 1 || id >= static_cast<int>(fishingAreaInfo.size()) || !fishingAreaInfo[id])
    throw std::out_of_range("no pond record for pond id " + std::to_string(id));
  return *fishingAreaInfo[static_cast<std::size_t>(id)];
}

std::vector<InventoryInfoRef> ReadInventoryInfos(const eng::Json& json, std::string_view file,
                                                 std::string_view artDir) {
  const eng::Json& records = RecordList(json, file);
  // The filler moves each record up by one: record k lands at index k + 1, which is the id
  // CheckedId demands of it.
  std::vector<InventoryInfoRef> out(1);  // entry 0 is not a pond
  for (std::size_t k = 0; k < records.size(); ++k) {
    const RecordReader r(std::string(file), RecordName(records[k], k), records[k]);
    out.push_back(InventoryInfoReader::Read(r, k, artDir));
  }
  return out;
}

std::vector<FishingAreaInfoRef> ReadFishingAreaInfos(const eng::Json& json, std::string_view file,
                                                     std::string_view artDir) {
  const eng::Json& records = RecordList(json, file);
  // Holds the same empty entry 0 as the stand list, so one pond id indexes both.
  std::vector<FishingAreaInfoRef> out(1);
  for (std::size_t k = 0; k < records.size(); ++k) {
    const RecordReader r(std::string(file), RecordName(records[k], k), records[k]);
    out.push_back(FishingAreaInfoReader::Read(r, k, artDir));
  }
  return out;
}

// Both lists are completed in a local object before KeepContent is called, so a record that throws
// leaves no half-read content behind. The art path built here is not empty, so sprite files are
// looked for on this route.
const PondContent& LoadPondContent(eng::World& world) {
  const std::filesystem::path dir = ContentDir(world);
  const std::string art = (dir / "art").string();
  PondContent content;
  // The document is read by its content file name, while the joined path is passed along only for
  // use in failure messages.
  content.inventoryInfo = ReadInventoryInfos(ReadContentJson(world, kInventoryContentFile),
                                             (dir / kInventoryContentFile).string(), art);
  content.fishingAreaInfo = ReadFishingAreaInfos(ReadContentJson(world, kFishingAreaContentFile),
                                                 (dir / kFishingAreaContentFile).string(), art);
  return KeepContent(world, std::move(content));
}

// Hands LoadPondContent to KeptContentOr as the loader, so callers need not load the content
// themselves first.
const PondContent& PondContentOf(eng::World& world) {
  return KeptContentOr<PondContent>(world, LoadPondContent);
}

// Stores the given content as it is: none of the record checks above run here, so the caller must
// keep the layout by pond id with the empty entry 0.
void SetPondContent(eng::World& world, PondContent content) {
  KeepContent(world, std::move(content));
}

}  // namespace game
