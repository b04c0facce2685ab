/*
 * Lets a component show its fields by name without the reader knowing its type. LK_FIELDS writes
 * an InspectFields override that calls Inspector::Field once per listed member, in order. Field
 * asks the concrete inspector whether it wants that name, and only then turns the value into text
 * and a scene object and hands both to Visit. The FE, PICK and FOR_EACH macros below do the
 * repetition, for 1 to 40 names. Both LK_COMPONENT and LK_FIELDS end in a private section, so
 * members declared after them are private unless marked otherwise.
 */
#pragma once
// Components list their named fields once, for the automation runner and for debugging:
//
//   class BankUI : public eng::Component {
//     LK_COMPONENT(BankUI)
//     LK_FIELDS(coinsText, crystalsText, previousCoins)
//     ...
//   };
//
// A field reads as text; a field that refers to a scene object also yields that object. Private
// state carries a trailing underscore (`counter_`) and is registered without it ("counter"), so
// the runner names a field the same whether the component keeps it public or private.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/field_text.hpp"

namespace eng {

class GameObject;

// The registered name of a member: without the trailing underscore of private state.
constexpr std::string_view FieldName(std::string_view member) {
  // Only one underscore is removed, so "a__" becomes "a_". The result is a view into the
  // characters passed in, which must outlive it; the macros pass string literals, which do.
  return member.ends_with('_') ? member.substr(0, member.size() - 1) : member;
}

// A visitor over fields of many types. Derived classes override Wants and Visit, which see only
// names, text and objects and so need no templates.
class Inspector {
 public:
  virtual ~Inspector() = default;

  // A template cannot be virtual, so this step turns each type into one common form before the
  // virtual call.
  template <class T>
  void Field(std::string_view name, const T& value) {
    // Asked before any conversion, so that looking for one field does not build the text of all
    // the others, such as long lists.
    if (!Wants(name)) return;
    Visit(name, FieldText(value), FieldObject(value));
  }

 protected:
  virtual bool Wants(std::string_view name) const = 0;
  // The object is null for a field that is not a reference and for a reference that points at
  // nothing. The text arrives by value, so an override may move it into its own storage.
  virtual void Visit(std::string_view name, std::string text, GameObject* object) = 0;
};

}  // namespace eng

// --- declaration macros ---

#define LK_COMPONENT(Type)                             \
 public:                                               \
  static constexpr std::string_view StaticTypeName() { \
    return #Type;                                      \
  }                                                    \
  std::string_view TypeName() const override {         \
    return StaticTypeName();                           \
  }                                                    \
                                                       \
 private:

// Uses the member's name twice, as a string and as the value. It relies on a variable called
// inspector being in scope, which is the parameter name in LK_FIELDS, and brings its own semicolon
// so that repeated uses form separate statements.
#define LK_DETAIL_FIELD(name) inspector.Field(::eng::FieldName(#name), name);
// Makes the preprocessor scan its argument once more, for preprocessors that pass __VA_ARGS__ on
// as a single argument.
#define LK_DETAIL_EXPAND(x) x
// The end of the chain: one name is left and nothing is handed on.
#define LK_DETAIL_FE_1(m, a) m(a)
// Each step applies m to the first name and gives the rest to the step one lower. A macro cannot
// expand itself again, hence one numbered macro per length. FE_3 with x, y, z yields m(x), then
// FE_2 yields m(y) and FE_1 yields m(z), which keeps the order.
#define LK_DETAIL_FE_2(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_1(m, __VA_ARGS__))
#define LK_DETAIL_FE_3(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_2(m, __VA_ARGS__))
#define LK_DETAIL_FE_4(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_3(m, __VA_ARGS__))
#define LK_DETAIL_FE_5(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_4(m, __VA_ARGS__))
#define LK_DETAIL_FE_6(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_5(m, __VA_ARGS__))
#define LK_DETAIL_FE_7(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_6(m, __VA_ARGS__))
#define LK_DETAIL_FE_8(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_7(m, __VA_ARGS__))
#define LK_DETAIL_FE_9(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_8(m, __VA_ARGS__))
#define LK_DETAIL_FE_10(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_9(m, __VA_ARGS__))
#define LK_DETAIL_FE_11(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_10(m, __VA_ARGS__))
#define LK_DETAIL_FE_12(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_11(m, __VA_ARGS__))
#define LK_DETAIL_FE_13(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_12(m, __VA_ARGS__))
#define LK_DETAIL_FE_14(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_13(m, __VA_ARGS__))
#define LK_DETAIL_FE_15(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_14(m, __VA_ARGS__))
#define LK_DETAIL_FE_16(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_15(m, __VA_ARGS__))
#define LK_DETAIL_FE_17(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_16(m, __VA_ARGS__))
#define LK_DETAIL_FE_18(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_17(m, __VA_ARGS__))
#define LK_DETAIL_FE_19(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_18(m, __VA_ARGS__))
#define LK_DETAIL_FE_20(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_19(m, __VA_ARGS__))
#define LK_DETAIL_FE_21(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_20(m, __VA_ARGS__))
#define LK_DETAIL_FE_22(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_21(m, __VA_ARGS__))
#define LK_DETAIL_FE_23(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_22(m, __VA_ARGS__))
#define LK_DETAIL_FE_24(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_23(m, __VA_ARGS__))
#define LK_DETAIL_FE_25(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_24(m, __VA_ARGS__))
#define LK_DETAIL_FE_26(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_25(m, __VA_ARGS__))
#define LK_DETAIL_FE_27(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_26(m, __VA_ARGS__))
#define LK_DETAIL_FE_28(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_27(m, __VA_ARGS__))
#define LK_DETAIL_FE_29(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_28(m, __VA_ARGS__))
#define LK_DETAIL_FE_30(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_29(m, __VA_ARGS__))
#define LK_DETAIL_FE_31(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_30(m, __VA_ARGS__))
#define LK_DETAIL_FE_32(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_31(m, __VA_ARGS__))
#define LK_DETAIL_FE_33(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_32(m, __VA_ARGS__))
#define LK_DETAIL_FE_34(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_33(m, __VA_ARGS__))
#define LK_DETAIL_FE_35(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_34(m, __VA_ARGS__))
#define LK_DETAIL_FE_36(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_35(m, __VA_ARGS__))
#define LK_DETAIL_FE_37(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_36(m, __VA_ARGS__))
#define LK_DETAIL_FE_38(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_37(m, __VA_ARGS__))
#define LK_DETAIL_FE_39(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_38(m, __VA_ARGS__))
// The longest list supported. Raising the limit takes a new step here, one more placeholder in
// LK_DETAIL_PICK and one more entry at the head of the list in LK_DETAIL_FOR_EACH, all together.
#define LK_DETAIL_FE_40(m, a, ...) m(a) LK_DETAIL_EXPAND(LK_DETAIL_FE_39(m, __VA_ARGS__))
// Expands to its 41st argument, whatever the 40 before it are; the rest is dropped.
#define LK_DETAIL_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, \
                       _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32,  \
                       _33, _34, _35, _36, _37, _38, _39, _40, NAME, ...)                          \
  NAME
// Chooses the step by the number of names. The names stand before the falling list of steps and
// push it to the right: with 3 names the 41st argument is the 38th step listed, LK_DETAIL_FE_3.
// The list must therefore run from 40 down to 1 without gaps.
#define LK_DETAIL_FOR_EACH(m, ...)                                                         \
  LK_DETAIL_EXPAND(LK_DETAIL_PICK(                                                         \
      __VA_ARGS__, LK_DETAIL_FE_40, LK_DETAIL_FE_39, LK_DETAIL_FE_38, LK_DETAIL_FE_37,     \
      LK_DETAIL_FE_36, LK_DETAIL_FE_35, LK_DETAIL_FE_34, LK_DETAIL_FE_33, LK_DETAIL_FE_32, \
      LK_DETAIL_FE_31, LK_DETAIL_FE_30, LK_DETAIL_FE_29, LK_DETAIL_FE_28, LK_DETAIL_FE_27, \
      LK_DETAIL_FE_26, LK_DETAIL_FE_25, LK_DETAIL_FE_24, LK_DETAIL_FE_23, LK_DETAIL_FE_22, \
      LK_DETAIL_FE_21, LK_DETAIL_FE_20, LK_DETAIL_FE_19, LK_DETAIL_FE_18, LK_DETAIL_FE_17, \
      LK_DETAIL_FE_16, LK_DETAIL_FE_15, LK_DETAIL_FE_14, LK_DETAIL_FE_13, LK_DETAIL_FE_12, \
      LK_DETAIL_FE_11, LK_DETAIL_FE_10, LK_DETAIL_FE_9, LK_DETAIL_FE_8, LK_DETAIL_FE_7,    \
      LK_DETAIL_FE_6, LK_DETAIL_FE_5, LK_DETAIL_FE_4, LK_DETAIL_FE_3, LK_DETAIL_FE_2,      \
      LK_DETAIL_FE_1)(m, __VA_ARGS__))

// Declares the component's named fields (in the order given) for the automation runner.
#define LK_FIELDS(...)                                             \
 public:                                                           \
  void InspectFields(::eng::Inspector& inspector) const override { \
    LK_DETAIL_FOR_EACH(LK_DETAIL_FIELD, __VA_ARGS__)               \
  }                                                                \
                                                                   \
 private:
