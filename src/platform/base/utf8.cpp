/*
 * Walks UTF-8 by code point. Repair, Utf16Length and Utf16Prefix all advance through Next, so they
 * agree on how malformed bytes count.
 */
#include "platform/base/utf8.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace zv::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;

int Utf16Units(char32_t code_point) {
  return code_point > 0xffff ? 2 : 1;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
  const char* cursor = text.data() + offset;
  try {
    const char32_t code_point = utf8::next(cursor, text.data() + text.size());
    offset = cursor - text.data();
    return code_point;
  } catch (const utf8::exception&) {
    // Moving on by one byte guarantees progress, without which the loops below would never end.
    ++offset;
    return kReplacement;
  }
}

std::size_t Previous(std::string_view text, std::size_t offset) {
  while (offset > 0) {
    // Continuation bytes look like 10xxxxxx. From the end of "a€", offset 4, this passes 3 and 2
    // and stops at 1.
    const bool continuation = (text[--offset] & 0xc0) == 0x80;
    if (!continuation) break;
  }
  return offset;
}

void Append(std::string& text, char32_t code_point) {
  utf8::unchecked::append(code_point, std::back_inserter(text));
}

std::string Repair(std::string_view text) {
  std::string repaired;
  for (std::size_t offset = 0; offset < text.size();) Append(repaired, Next(text, offset));
  return repaired;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (std::size_t offset = 0; offset < text.size();) units += Utf16Units(Next(text, offset));
  return units;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
  std::size_t end = 0;
  // The end moves only after a character has fitted: "a😀" with 2 units gives "a", as the emoji
  // needs two and one is left.
  for (std::size_t offset = 0; offset < text.size(); end = offset) {
    units -= Utf16Units(Next(text, offset));
    if (units < 0) break;
  }
  return text.substr(0, end);
}

}  // namespace zv::Utf8
