#pragma once

#include <cstdint>
#include <iterator>

namespace zv {

// Gives the same sequence for a seed on every machine, which <random>'s distributions do not.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
  }

  // Between the two ends, both included, in either order.
  float Range(float from, float to) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return from + (to - from) * (static_cast<float>(Next() & kSteps) / kSteps);
  }

  // `items` must not be empty.
  const auto& Pick(const auto& items) {
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
  }

 private:
  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace zv
