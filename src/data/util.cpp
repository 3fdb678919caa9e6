/*
 * Turns one parsed JSON value into one C++ scalar. The helpers on top try the JSON kinds in turn
 * and give none if nothing fits. The overloads of convertObject pass that result to Assign, so a
 * failed conversion leaves the member alone. The templates in the header reach this code for each
 * scalar field or element, and enumerations come through ConvertMember.
 */
#include "data/util.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/ascii.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"

namespace zv::Util {
namespace {

std::optional<double> NumberOf(const JsonValue& value) {
  if (const auto* real = value.As<double>()) return *real;
  if (const auto* whole = value.As<std::int64_t>()) return *whole;
  return std::nullopt;
}

std::optional<std::int64_t> IntegerOf(const JsonValue& value) {
  if (const auto* whole = value.As<std::int64_t>()) return *whole;
  if (const auto* flag = value.As<bool>()) return *flag;
  if (const auto* text = value.As<std::string>()) return ParseNumber<std::int64_t>(*text);
  const auto* real = value.As<double>();
  // The largest 64-bit integer has no exact double and would round up to 2^63, so the bound itself
  // is refused.
  if (!real || std::abs(*real) >= 0x1p63) return std::nullopt;
  // So 2.5 gives 2 and 3.5 gives 4.
  return std::llrint(*real);  // A tie goes to the even number.
}

std::optional<bool> FlagOf(const JsonValue& value) {
  if (const auto* flag = value.As<bool>()) return *flag;
  // Covers JSON numbers only: the number 1 is true, but the text "1" gives none.
  if (const auto number = NumberOf(value)) return *number != 0;
  const auto* text = value.As<std::string>();
  const std::string word = text ? AsciiLower(Trim(*text)) : "";
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::optional<std::string> TextOf(const JsonValue& value) {
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* whole = value.As<std::int64_t>()) return std::to_string(*whole);
  if (const auto* real = value.As<double>()) return fmt::format("{}", *real);
  if (const auto* flag = value.As<bool>()) return *flag ? "True" : "False";
  return std::nullopt;
}

template <class Value, class Member>
bool Assign(std::optional<Value> value, Member& member) {
  // Moving the content out leaves the optional engaged, so has_value below still tells the truth.
  if (value) member = static_cast<Member>(std::move(*value));
  return value.has_value();
}

}  // namespace

bool convertObject(const JsonValue& value, int& member) {
  const auto integer = IntegerOf(value);
  // The range is checked before the cast, so 3000000000 fails instead of wrapping.
  return integer && std::in_range<int>(*integer) && Assign(integer, member);
}

bool convertObject(const JsonValue& value, std::int64_t& member) {
  return Assign(IntegerOf(value), member);
}

bool convertObject(const JsonValue& value, float& member) {
  const auto* text = value.As<std::string>();
  const auto number = text ? ParseNumber<double>(*text) : NumberOf(value);
  // 1e39 is a valid double but beyond a float, so it is refused.
  return number && std::abs(*number) <= std::numeric_limits<float>::max() && Assign(number, member);
}

bool convertObject(const JsonValue& value, bool& member) {
  return Assign(FlagOf(value), member);
}

bool convertObject(const JsonValue& value, std::string& member) {
  return Assign(TextOf(value), member);
}

// A name counts by its place in the list, whatever its case: with "A" and "B", the text "b" gives
// 1. The search changes `number` even when it fails, so callers pass a local.
bool ConvertMember(const JsonValue& value, std::span<const std::string_view> names, int& number) {
  if (const auto* text = value.As<std::string>()) {
    for (number = 0; number < std::ssize(names); ++number) {
      if (AsciiLower(names[number]) == AsciiLower(*text)) return true;
    }
  }
  return convertObject(value, number);
}

// The value stays out of the log, because the save passes through here.
void LogFailure(const std::type_info& record, std::string_view field) {
  Log::Error("{} : cannot convert this field of {}", field, record.name());
}

}  // namespace zv::Util
