#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace zv {

// The order of a wire object's keys, byte by byte as std::string's. Keys are a few letters long, so
// a loop here costs less than a call to memcmp, which most comparisons of keys would make. Objects
// rather than functions, so that a sort that is given one has it inlined.
inline constexpr struct {
  bool operator()(std::string_view a, std::string_view b) const {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
      if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    }
    return a.size() < b.size();
  }
} KeyBefore;

inline constexpr struct {
  bool operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
} SameKey;

}  // namespace zv
