// Texts cut and cleaned for the log stay whole characters of valid UTF-8.

#include "engine/data/utf8_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/json.hpp"

namespace eng {
namespace {

TEST(Utf8Text, APrefixEndsBetweenCharacters) {
  struct Case {
    std::string text;
    std::size_t maxBytes;
    std::string prefix;
  };
  const Case cases[] = {
      {"abc", 10, "abc"},
      {"abc", 2, "ab"},
      {"éé", 3, "é"},                 // 2-byte characters, cut inside the second
      {"aé", 2, "a"},                 // cut right after a lead byte
      {"€x", 2, ""},                  // inside a 3-byte character
      {"a\xF0\x9F\x92\xB0", 4, "a"},  // inside a 4-byte one (U+1F4B0)
      {"a\xF0\x9F\x92\xB0", 5, "a\xF0\x9F\x92\xB0"},
      {"ab\x80\x80\x80\x80\x80", 6, "ab\x80"},  // a run of stray bytes: cut, left for cleaning
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(Utf8Prefix(c.text, c.maxBytes)), c.prefix) << c.text << " " << c.maxBytes;
  }
}

TEST(Utf8Text, IllFormedBytesBecomeReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    std::string text;
    std::string valid;
  };
  const Case cases[] = {
      {"Монеты 💰", "Монеты 💰"},
      {"a\xC3", "a" + replacement},                               // half a character at the end
      {"\xC0\xAF", replacement + replacement},                    // an overlong '/'
      {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
      {"\xF4\x90\x80\x80z", replacement + replacement + replacement + replacement + "z"},
      {std::string("x\0y", 3), std::string("x\0y", 3)},
  };
  for (const Case& c : cases) {
    const std::string valid = ValidUtf8(c.text);
    EXPECT_EQ(valid, c.valid) << c.text;
    EXPECT_TRUE(IsValidUtf8(valid)) << c.text;
  }
  EXPECT_FALSE(IsValidUtf8("\xFF"));
}

TEST(Utf8Text, AMalformedJsonMessageIsValidWhereverItsTextIsCut) {
  // 100 "é" are no JSON; the message's excerpt and the parser's "last read" stay whole.
  std::string text;
  for (int i = 0; i < 100; ++i) text += "é";
  for (const std::string& stored : {text, "a" + text, "\"" + text, std::string("[\"\xC3")}) {
    try {
      ParseJson(stored);
      FAIL() << "parsed " << stored;
    } catch (const JsonParseError& error) {
      EXPECT_TRUE(IsValidUtf8(error.what())) << error.what();
      EXPECT_TRUE(IsValidUtf8(error.excerpt()));
    }
  }
}

}  // namespace
}  // namespace eng
