#pragma once
// Plain records to JSON objects and back. Declare the fields once, beside the record:
//
//   struct TipData { float x = 0; float y = 0; BigAmount amount; };
//   LK_JSON_RECORD(TipData, x, y, amount)
//
// in the record's own namespace. The object's members are named as the fields and come in the
// order given. Floats are written in their shortest form that reads back as the same float
// (0.1f is 0.1), integers and enumerations as JSON integers, flags as true/false, texts as
// strings, a BigAmount as the string of its decimal text, vectors as arrays, records as
// objects. Reading leaves a field whose member is missing at its default and throws
// JsonRecordError for a member of the wrong kind.

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/big_amount.hpp"
#include "engine/data/json.hpp"

namespace eng {

class JsonRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace json_record {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// The JSON number whose shortest text is the float's shortest text.
Json FloatToJson(float value, std::string_view where);
Json DoubleToJson(double value, std::string_view where);
float FloatFromJson(const Json& json, std::string_view where);
std::int64_t IntegerFromJson(const Json& json, std::string_view where);
std::uint64_t UnsignedFromJson(const Json& json, std::string_view where);
[[noreturn]] void ThrowWrongKind(const Json& json, std::string_view expected,
                                 std::string_view where);
[[noreturn]] void ThrowOutOfRange(const Json& json, std::string_view where);
std::string MemberPlace(std::string_view member, std::string_view record);
void RequireObject(const Json& json, std::string_view record);

template <class T>
Json ToJsonValue(const T& value, std::string_view where) {
  if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value, where);
  } else if constexpr (std::is_same_v<T, double>) {
    return DoubleToJson(value, where);
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_integral_v<T>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, BigAmount>) {
    return Json(value.ToString());
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJsonValue(element, where));
    return array;
  } else {
    // A record, through its to_json. Filled in place rather than built by Json(value): a
    // to_json that throws inside Json's constructor would leak what it had made so far.
    Json json;
    nlohmann::adl_serializer<T>::to_json(json, value);
    return json;
  }
}

template <class T>
void FromJsonValue(const Json& json, T& out, std::string_view where) {
  if constexpr (std::is_same_v<T, float>) {
    out = FloatFromJson(json, where);
  } else if constexpr (std::is_same_v<T, double>) {
    if (!json.is_number()) ThrowWrongKind(json, "number", where);
    out = json.get<double>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) ThrowWrongKind(json, "boolean", where);
    out = json.get<bool>();
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    const std::int64_t value = IntegerFromJson(json, where);
    if (!std::in_range<T>(value)) ThrowOutOfRange(json, where);
    out = static_cast<T>(value);
  } else if constexpr (std::is_integral_v<T>) {
    const std::uint64_t value = UnsignedFromJson(json, where);
    if (!std::in_range<T>(value)) ThrowOutOfRange(json, where);
    out = static_cast<T>(value);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    FromJsonValue(json, raw, where);
    out = static_cast<T>(raw);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) ThrowWrongKind(json, "string", where);
    out = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, BigAmount>) {
    if (!json.is_string()) ThrowWrongKind(json, "string of an amount", where);
    if (!BigAmount::TryParse(json.get_ref<const std::string&>(), out)) {
      ThrowWrongKind(json, "string of an amount", where);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) ThrowWrongKind(json, "array", where);
    T elements;
    elements.reserve(json.size());
    for (const Json& element : json) {
      typename T::value_type item{};
      FromJsonValue(element, item, where);
      elements.push_back(std::move(item));
    }
    out = std::move(elements);
  } else {
    // A record: its from_json checks its own members and throws JsonRecordError.
    try {
      json.get_to(out);
    } catch (const Json::exception& error) {
      throw JsonRecordError(std::string(where) + ": " + error.what());
    }
  }
}

template <class T>
void WriteMember(Json& object, std::string_view member, std::string_view record, const T& value) {
  object[std::string(member)] = ToJsonValue(value, MemberPlace(member, record));
}

template <class T>
void ReadMember(const Json& object, std::string_view member, std::string_view record, T& out) {
  const auto found = object.find(member);
  if (found == object.end()) return;  // a missing member keeps the field's default
  FromJsonValue(*found, out, MemberPlace(member, record));
}

}  // namespace json_record

// The compact text of a record, and a record read back from text. Reading throws
// JsonParseError for text that is not JSON and JsonRecordError for JSON of the wrong shape.
template <class T>
std::string RecordToJsonText(const T& record) {
  return ToJsonText(json_record::ToJsonValue(record, "record"));
}

template <class T>
T RecordFromJsonText(std::string_view text) {
  T record{};
  json_record::FromJsonValue(ParseJson(text), record, "record");
  return record;
}

}  // namespace eng

// Calls macro(x) for every further argument x (up to 256 of them).
#define LK_JSON_PARENS ()
#define LK_JSON_EXPAND(...) LK_JSON_EXPAND4(LK_JSON_EXPAND4(LK_JSON_EXPAND4(__VA_ARGS__)))
#define LK_JSON_EXPAND4(...) LK_JSON_EXPAND3(LK_JSON_EXPAND3(LK_JSON_EXPAND3(__VA_ARGS__)))
#define LK_JSON_EXPAND3(...) LK_JSON_EXPAND2(LK_JSON_EXPAND2(LK_JSON_EXPAND2(__VA_ARGS__)))
#define LK_JSON_EXPAND2(...) LK_JSON_EXPAND1(LK_JSON_EXPAND1(LK_JSON_EXPAND1(__VA_ARGS__)))
#define LK_JSON_EXPAND1(...) __VA_ARGS__
#define LK_JSON_FOR_EACH(macro, ...) \
  __VA_OPT__(LK_JSON_EXPAND(LK_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define LK_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(LK_JSON_FOR_EACH_AGAIN LK_JSON_PARENS(macro, __VA_ARGS__))
#define LK_JSON_FOR_EACH_AGAIN() LK_JSON_FOR_EACH_STEP

#define LK_JSON_WRITE_MEMBER(field) \
  ::eng::json_record::WriteMember(lkJson, #field, lkRecordName, lkRecord.field);
#define LK_JSON_READ_MEMBER(field) \
  ::eng::json_record::ReadMember(lkJson, #field, lkRecordName, lkRecord.field);

#define LK_JSON_RECORD(Type, ...)                                     \
  inline void to_json(::eng::Json& lkJson, const Type& lkRecord) {    \
    [[maybe_unused]] constexpr std::string_view lkRecordName = #Type; \
    static_cast<void>(lkRecord);                                      \
    lkJson = ::eng::Json::object();                                   \
    LK_JSON_FOR_EACH(LK_JSON_WRITE_MEMBER, __VA_ARGS__)               \
  }                                                                   \
  inline void from_json(const ::eng::Json& lkJson, Type& lkRecord) {  \
    constexpr std::string_view lkRecordName = #Type;                  \
    static_cast<void>(lkRecord);                                      \
    ::eng::json_record::RequireObject(lkJson, lkRecordName);          \
    LK_JSON_FOR_EACH(LK_JSON_READ_MEMBER, __VA_ARGS__)                \
  }
