#pragma once

#include <cstdint>
#include <functional>

namespace zv {

template <class T>
struct Pair {
  T First;
  T Second;

  bool Equals(const Pair& other) const { return First == other.First && Second == other.Second; }
  template <class Other>
  bool Equals(const Other&) const {
    return false;
  }

  std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(std::hash<T>()(First) ^ std::hash<T>()(Second));
  }
};

// Orders pairs by their first value, then by their second.
template <class T>
struct PairComparer {
  // -1 when `a` comes first, 1 when `b` does, otherwise 0.
  static int Compare(const Pair<T>& a, const Pair<T>& b) {
    const int first = CompareValues(a.First, b.First);
    return first != 0 ? first : CompareValues(a.Second, b.Second);
  }

  bool operator()(const Pair<T>& a, const Pair<T>& b) const { return Compare(a, b) < 0; }

 private:
  static int CompareValues(const T& a, const T& b) { return (b < a) - (a < b); }
};

}  // namespace zv
