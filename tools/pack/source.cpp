/*
 * Gives the packing steps their file access, number parsing, text splitting and error places.
 * Reading and writing throw on failure with the file's name. Parsing returns nothing instead, so
 * that the caller can word the error and add its Place.
 */
#include "tools/pack/source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace zv::pack {
namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12a", " 12" and an empty text all fail.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string Place::ToString() const {
  return file.string() + ":" + std::to_string(line);
}

Place PlaceOfOffset(std::string_view text, std::ptrdiff_t offset, Place start) {
  start.line += std::ranges::count(text.substr(0, offset), '\n');
  return start;
}

ContentError::ContentError(const Place& place, std::string_view reason)
    : std::runtime_error(place.ToString() + ": " + std::string(reason)) {}

std::string ReadFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
  // A bare file name has no parent until it is made absolute.
  create_directories(absolute(file).parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  // Closing flushes, so a late write error shows in the check below.
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  return Parse<float>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text gives one empty string and "a,,b" gives three pieces.
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace zv::pack
