/*
 * Reads numbers from text independently of the locale, by trimming blanks and leaving the digits
 * to std::from_chars.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace zv {

inline std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A decimal number that fits, with an optional sign and blanks around it.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps it and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used: "12px" stops at the p and gives nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace zv
