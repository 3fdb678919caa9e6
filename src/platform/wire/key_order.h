#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace zv {

// The order of a wire object's keys, byte by byte as std::string's. Keys are a few letters long, so
// a loop here costs less than a call to memcmp, which most comparisons of keys would make.
inline bool KeyBefore(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  }
  return a.size() < b.size();
}

inline bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace zv
