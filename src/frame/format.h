#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The rules for texts and numbers that all screens share.
namespace zv {

// A mark in a text, such as "%a", and what stands in its place.
struct Placeholder {
  Placeholder(std::string_view mark, std::string_view value) : mark(mark), value(value) {}
  Placeholder(std::string_view mark, std::integral auto value)
      : mark(mark), value(std::to_string(value)) {}

  std::string_view mark;
  std::string value;
};

// In one pass, so that a mark inside a player's name is not replaced in its turn.
std::string Fill(std::string_view text, std::initializer_list<Placeholder> placeholders);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The text of a string id in the player's language.
std::string Text(int id);
std::string Text(int id, std::initializer_list<Placeholder> placeholders);
// Opens the colour and leaves it open.
std::string Yellow(std::string_view text);
// What a player typed, for use inside a text that takes colour tags. Its own tags stay plain text.
std::string Verbatim(std::string_view text);

// "1,234,567".
std::string FormatN0(std::int64_t number);
// Rounds half away from zero, as on paper: 3.125 gives "3.13".
std::string FormatFixed(float number, int decimals = 2);
// 0.125 gives "12.50%".
std::string FormatPercent(float ratio);

// The template of a particle effect: 1 gives "P001".
std::string ParticleName(int id);

// 0 for a zero divisor.
inline float Ratio(float part, float whole) {
  return whole == 0 ? 0 : part / whole;
}

// A server's tick is in milliseconds since 1970-01-01 UTC.
struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
};

DateTime UtcDateTime(std::int64_t tick);
// "2024/3/9", in UTC.
std::string FormatDate(std::int64_t tick);
// "09:05", on the server's clock, which is 8 hours ahead.
std::string FormatTimeOfDay(std::int64_t tick);

}  // namespace zv
