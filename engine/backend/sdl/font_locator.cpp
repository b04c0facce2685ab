/*
 * Asks fontconfig for the best match to a family and weight, then checks that the answer really is
 * what was asked for. Each failure on the way ends in a BackendError, so a returned path always
 * comes from an accepted match.
 */
#include "engine/backend/sdl/font_locator.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "engine/backend/sdl/sdl_handles.hpp"

namespace eng::sdl {
namespace {

struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Text(const char* s) {
  return reinterpret_cast<const FcChar8*>(s);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

}  // namespace

std::filesystem::path FindFontFile(const std::string& family, bool bold) {
  const std::string wanted = family + (bold ? " Bold" : "");
  const std::string missing = "font not found: \"" + wanted +
                              "\" (looked up through fontconfig; on Debian install "
                              "fonts-dejavu-core)";
  const ConfigPtr config(FcInitLoadConfigAndFonts());
  if (!config) throw BackendError("fontconfig cannot load its configuration; " + missing);

  const PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, Text(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must come before the match: they apply the configuration's rules and fill
  // in the properties left unset.
  FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
  if (!match) throw BackendError(missing);

  FcChar8* matchedFamily = nullptr;
  FcChar8* file = nullptr;
  int weight = 0;
  // FcFontMatch returns the nearest font, not necessarily the wanted one, so the family is
  // compared, ignoring ASCII case.
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
      Lower(reinterpret_cast<const char*>(matchedFamily)) != Lower(family)) {
    throw BackendError(missing);
  }
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  // A family without a bold face can still match with its regular one: weight 80 is below
  // demibold's 180 and is refused. A missing weight stays 0 and is refused too.
  if (bold && weight < FC_WEIGHT_DEMIBOLD) throw BackendError(missing);
  // The pattern owns the string, so the path copies it before the match is destroyed.
  return std::filesystem::path(reinterpret_cast<const char*>(file));
}

}  // namespace eng::sdl
