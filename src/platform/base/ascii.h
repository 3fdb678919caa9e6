#pragma once

#include <string>
#include <string_view>

namespace zv {

// For names in protocols, which must not depend on the locale.
inline std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace zv
