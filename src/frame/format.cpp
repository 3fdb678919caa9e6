/*
 * Turns numbers, times and marked texts into what the screens show. Fixed decimals are rounded on
 * a float's decimal digits and not in binary, then padded and given their point. Dates and clock
 * times share one conversion from ticks, and replacing text goes through the same single pass as
 * filling placeholders.
 */
#include "frame/format.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "data/data_table_manager.h"
#include "frame/ticks.h"

namespace zv {
namespace {

// What a float holds of a decimal number. Any further digit is noise: 1.005f is 1.00499999...
constexpr int kFloatDigits = 7;

// The digits of `number` times ten to the `power`, rounded half up.
std::string ScaledDigits(float number, int power) {
  // 1.005f becomes "1.005000e+00", which leaves the digits 1005000. To two decimals 3 are kept:
  // 1005 plus 5, over 10, is 101, later shown as "1.01".
  const std::string scientific = fmt::format("{:.{}e}", number, kFloatDigits - 1);
  const std::size_t e = scientific.find('e');
  const std::string digits = Replace(scientific.substr(0, e), ".", "");
  const int kept = std::stoi(scientific.substr(e + 1)) + 1 + power;
  // Below 0 even the first digit lies too far right to round up. At 0 it still can: 0.005 gives
  // "1", shown as "0.01".
  if (number == 0 || kept < 0) return "0";
  if (kept >= kFloatDigits) return digits + std::string(kept - kFloatDigits, '0');
  return std::to_string((std::stoi(digits.substr(0, kept + 1)) + 5) / 10);
}

DateTime DateTimeOf(std::int64_t ticks) {
  using namespace std::chrono;
  const milliseconds since_epoch((ticks - Ticks::kUnixEpoch) / Ticks::kPerMs);
  // Rounds down, so that a moment before 1970 falls on the day before with a positive time of day.
  const days whole_days = floor<days>(since_epoch);
  const year_month_day date{sys_days(whole_days)};
  const hh_mm_ss time(since_epoch - whole_days);
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count())};
}

}  // namespace

std::string Fill(std::string_view text, std::initializer_list<Placeholder> placeholders) {
  std::string filled;
  filled.reserve(text.size());
  while (!text.empty()) {
    // The first placeholder that fits wins, so a mark that begins with another must be listed
    // before it.
    const auto match = std::ranges::find_if(placeholders, [&](const Placeholder& placeholder) {
      // An empty mark would fit everywhere without shortening the text, and the loop would not
      // end.
      return !placeholder.mark.empty() && text.starts_with(placeholder.mark);
    });
    if (match == placeholders.end()) {
      filled += text.front();
      text.remove_prefix(1);
    } else {
      filled += match->value;
      text.remove_prefix(match->mark.size());
    }
  }
  return filled;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return text.find(from) == text.npos ? std::string(text) : Fill(text, {{from, to}});
}

std::string Text(int id) {
  return DataTableManager::GetTableString(id);
}

std::string Text(int id, std::initializer_list<Placeholder> placeholders) {
  return Fill(Text(id), placeholders);
}

std::string Yellow(std::string_view text) {
  return std::string("[FFFF00]").append(text);
}

std::string Verbatim(std::string_view text) {
  // The word joiner is not drawn.
  return Replace(text, "[", "[\u2060");
}

std::string FormatN0(std::int64_t number) {
  std::string text = std::to_string(number);
  const int first_digit = number < 0 ? 1 : 0;
  // The bound keeps a comma from following the sign: -123456 gives "-123,456".
  for (auto at = std::ssize(text) - 3; at > first_digit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::string FormatFixed(float number, int decimals) {
  // Infinity and NaN are shown as zero.
  const std::string digits = ScaledDigits(std::isfinite(number) ? std::abs(number) : 0, decimals);
  // Leaves a digit before the point: "5" becomes "005", then "0.05".
  std::string text = fmt::format("{:0>{}}", digits, decimals + 1);
  if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
  // The sign is dropped when the digits round to zero, so -0.001 gives "0.00".
  return number < 0 && digits != "0" ? '-' + text : text;
}

std::string FormatPercent(float ratio) {
  return FormatFixed(ratio * 100) + '%';
}

std::string ParticleName(int id) {
  return fmt::format("P{:03}", id);
}

DateTime UtcDateTime(std::int64_t tick) {
  return DateTimeOf(Ticks::FromUnixMs(tick));
}

std::string FormatDate(std::int64_t tick) {
  const DateTime date = UtcDateTime(tick);
  return fmt::format("{}/{}/{}", date.year, date.month, date.day);
}

std::string FormatTimeOfDay(std::int64_t tick) {
  // The conversion knows no zones, so the shift is made beforehand: 20:30 UTC shows as "04:30".
  const DateTime time = DateTimeOf(Ticks::FromUnixMs(tick) + Ticks::kServerZone);
  return fmt::format("{:02}:{:02}", time.hour, time.minute);
}

}  // namespace zv
