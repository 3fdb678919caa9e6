#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is UTF-8 everywhere. A malformed byte counts as one U+FFFD.
namespace zv::Utf8 {

// Reads the code point at byte `offset` and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
// The byte offset of the code point before `offset`; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t offset);
void Append(std::string& text, char32_t code_point);
std::string Repair(std::string_view text);

// The length that every limit on names and messages is counted in.
int Utf16Length(std::string_view text);
// The longest start of `text` that has at most `units` UTF-16 units and ends on a whole character.
std::string_view Utf16Prefix(std::string_view text, int units);

}  // namespace zv::Utf8
