#pragma once

#include <cstdint>

// Times in ticks of 100 ns from 0001-01-01 00:00.
namespace zv::Ticks {

inline constexpr std::int64_t kPerMs = 10'000;
inline constexpr std::int64_t kPerSecond = 1000 * kPerMs;
inline constexpr std::int64_t kPerMinute = 60 * kPerSecond;
inline constexpr std::int64_t kPerHour = 60 * kPerMinute;
inline constexpr std::int64_t kPerDay = 24 * kPerHour;
inline constexpr std::int64_t kUnixEpoch = 621'355'968'000'000'000;
// How far the server's clock is ahead of UTC.
inline constexpr std::int64_t kServerZone = 8 * kPerHour;

// A time outside the years 1 to 9999 gives the nearest one inside, whatever a server sends.
constexpr std::int64_t FromUnixMs(std::int64_t ms) {
  constexpr std::int64_t kFirst = -kUnixEpoch / kPerMs;
  constexpr std::int64_t kLast = 253'402'300'799'999;
  return (ms < kFirst ? kFirst : ms > kLast ? kLast : ms) * kPerMs + kUnixEpoch;
}

}  // namespace zv::Ticks
