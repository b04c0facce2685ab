/*
 * Exercises JSON text at two levels: turning Json values into text and back, and mapping structs
 * to and from text through LK_JSON_RECORD. The small structs are the data for the second level,
 * and they nest, so one Sample round trip covers floats, text, an enum, a big number and a list of
 * records. Two error types are kept apart: JsonParseError for text that is not valid JSON, and
 * JsonRecordError for a value that does not fit a member or cannot be written.
 */
#include "engine/data/json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/data/big_amount.hpp"
#include "engine/data/json_record.hpp"

namespace lk_json_test {

enum class Shape { Round = 0, Square = 1, Star = 2 };

struct Part {
  int id = 0;
  double weight = 0;
};
LK_JSON_RECORD(Part, id, weight)

// Fields deliberately out of alphabetical order: the text must follow this order.
struct Sample {
  float x = 0;
  std::string name;
  bool active = false;
  std::int32_t count = 0;
  eng::BigAmount amount;
  std::vector<Part> parts;
  Shape shape = Shape::Round;
  std::vector<float> marks;
};
// The expected text in the write test follows the order of this list, so reordering it changes the
// output.
LK_JSON_RECORD(Sample, x, name, active, count, amount, parts, shape, marks)

struct Point {
  float x = 0;
};
LK_JSON_RECORD(Point, x)

struct Wrapper {
  std::vector<Point> points;
};
LK_JSON_RECORD(Wrapper, points)

}  // namespace lk_json_test

namespace eng {
namespace {

using lk_json_test::Part;
using lk_json_test::Point;
using lk_json_test::Sample;
using lk_json_test::Shape;
using lk_json_test::Wrapper;

// Serves as an independent reference: std::to_chars without a precision gives the shortest digits
// that read back as the same float. It writes no terminating zero, so the length comes from
// result.ptr.
std::string ShortestFloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

TEST(Json, TextIsCompactAndKeepsMemberOrder) {
  Json value = Json::object();
  value["zeta"] = 1;
  value["alpha"] = Json::array({true, nullptr, "a b"});
  value["mid"] = Json::object({{"k", -2.5}});
  // "zeta" stays ahead of "alpha", which shows that members keep their insertion order and are not
  // sorted.
  EXPECT_EQ(ToJsonText(value), R"({"zeta":1,"alpha":[true,null,"a b"],"mid":{"k":-2.5}})");
  // Whitespace between tokens is dropped, but 3.0 must not shrink to 3, or a float would come back
  // as an integer.
  EXPECT_EQ(ToJsonText(ParseJson(" {\n \"b\" : [ 1 , 2 ] , \"a\" : 3.0 } ")),
            R"({"b":[1,2],"a":3.0})");
}

TEST(Json, MalformedTextThrowsNamingAnExcerpt) {
  // The last entry is a quoted lone 0xFF byte, which is not valid UTF-8. The others are empty, cut
  // off, followed by extra text, or use forms JSON does not have.
  const std::string bad[] = {"", "{", "[1,]", "{} x", "nan", "{'a':1}", "\"\xff\""};
  for (const std::string& text : bad) {
    EXPECT_THROW(ParseJson(text), JsonParseError) << text;
  }
  // The text is 203 characters long and goes wrong only at its end, so the excerpt has to be a
  // shortened piece that still begins at the start of the text.
  const std::string longText = "[" + std::string(200, '1') + ",]";
  try {
    ParseJson(longText);
    FAIL() << "no error";
  } catch (const JsonParseError& error) {
    EXPECT_LT(error.excerpt().size(), 60u);
    EXPECT_EQ(error.excerpt().substr(0, 5), "[1111");
    EXPECT_NE(std::string(error.what()).find(error.excerpt()), std::string::npos);
  }
}

TEST(JsonRecord, WritesDeclaredMembersInOrderWithShortFloats) {
  Sample sample;
  // Widened to double, 0.1f is 0.10000000149011612, so the expected 0.1 proves that floats are
  // written with float precision.
  sample.x = 0.1f;
  sample.name = "quote\" and \\";
  sample.active = true;
  sample.count = -3;
  // Thirty digits do not fit a 64-bit integer, and the amount is written as a quoted string.
  sample.amount = -BigAmount::Parse("123456789012345678901234567890");
  sample.parts = {{1, 1.5}, {2, 0.1}};
  sample.shape = Shape::Star;
  // The three marks cover the number forms: a whole value gets ".0" (100.0), an exponent needs
  // none (1e+10), and a third takes eight digits to read back exactly.
  sample.marks = {100.0f, 1e10f, 1.0f / 3.0f};
  EXPECT_EQ(RecordToJsonText(sample),
            R"({"x":0.1,"name":"quote\" and \\","active":true,"count":-3,)"
            R"("amount":"-123456789012345678901234567890",)"
            R"("parts":[{"id":1,"weight":1.5},{"id":2,"weight":0.1}],"shape":2,)"
            R"("marks":[100.0,1e+10,0.33333334]})");

  // Exact comparison of floats is right here, because the shortest text must restore the same
  // value.
  const auto back = RecordFromJsonText<Sample>(RecordToJsonText(sample));
  EXPECT_EQ(back.x, sample.x);
  EXPECT_EQ(back.name, sample.name);
  EXPECT_EQ(back.active, true);
  EXPECT_EQ(back.count, -3);
  EXPECT_EQ(back.amount, sample.amount);
  ASSERT_EQ(back.parts.size(), 2u);
  EXPECT_EQ(back.parts[1].id, 2);
  EXPECT_EQ(back.parts[1].weight, 0.1);
  EXPECT_EQ(back.shape, Shape::Star);
  EXPECT_EQ(back.marks, sample.marks);

  EXPECT_EQ(RecordToJsonText(Wrapper{}), R"({"points":[]})");
}

TEST(JsonRecord, EveryFloatKeepsItsShortestTextAndReadsBackExactly) {
  // A stride through all bit patterns reaches subnormals, the largest floats and both signs.
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 65521) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(value)) continue;
    const std::string text = RecordToJsonText(Point{value});
    std::string number = ShortestFloatText(value);
    // Mirrors the writer's rule for whole numbers: pattern 0 gives "0" from to_chars and must
    // appear as "0.0".
    if (number.find_first_of(".e") == std::string::npos) number += ".0";
    ASSERT_EQ(text, "{\"x\":" + number + "}");
    const float back = RecordFromJsonText<Point>(text).x;
    // Comparing bits is stricter than ==, which would accept 0.0 for -0.0.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
  }
  EXPECT_THROW(RecordToJsonText(Point{std::numeric_limits<float>::quiet_NaN()}), JsonRecordError);
  EXPECT_THROW(RecordToJsonText(Point{std::numeric_limits<float>::infinity()}), JsonRecordError);
}

TEST(JsonRecord, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  const auto sample = RecordFromJsonText<Sample>(R"({"count":4,"extra":[1,2]})");
  EXPECT_EQ(sample.count, 4);
  EXPECT_EQ(sample.x, 0.0f);
  EXPECT_EQ(sample.name, "");
  EXPECT_TRUE(sample.amount.IsZero());
  EXPECT_TRUE(sample.parts.empty());
  // An integer where a float is expected is still a number.
  EXPECT_EQ(RecordFromJsonText<Point>(R"({"x":3})").x, 3.0f);
}

TEST(JsonRecord, MemberOfTheWrongKindThrowsNamingIt) {
  // Pairs each input with the member its error must name. 3000000000 is above the int32 limit of
  // 2147483647, and 1e300 is a valid double but too large for a float. A fault inside a nested
  // record names the inner member, "id", while a bad list element names the list, "marks".
  const struct {
    const char* text;
    const char* member;
  } cases[] = {
      {R"({"count":"3"})", "count"},
      {R"({"count":1.5})", "count"},
      {R"({"count":3000000000})", "count"},
      {R"({"active":1})", "active"},
      {R"({"name":5})", "name"},
      {R"({"amount":5})", "amount"},
      {R"({"amount":"12a"})", "amount"},
      {R"({"parts":{}})", "parts"},
      {R"({"parts":[{"id":"x"}]})", "id"},
      {R"({"x":"0.1"})", "x"},
      {R"({"x":null})", "x"},
      {R"({"x":1e300})", "x"},
      {R"({"marks":[1,"2"]})", "marks"},
  };
  for (const auto& c : cases) {
    try {
      RecordFromJsonText<Sample>(c.text);
      // A non-fatal failure lets the remaining cases run.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonRecordError& error) {
      EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.member + "\""),
                std::string::npos)
          << error.what();
    }
  }
  // Valid JSON whose top level is not an object is a record error, while text that is cut off
  // remains a parse error.
  EXPECT_THROW(RecordFromJsonText<Sample>("[]"), JsonRecordError);
  EXPECT_THROW(RecordFromJsonText<Sample>("{"), JsonParseError);
}

}  // namespace
}  // namespace eng
