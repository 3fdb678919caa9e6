#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace zv::bench {

inline constexpr double kMillisecondsPerSecond = 1000;

inline double SecondsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The processor time that `work` takes on this thread, which other programs hardly disturb.
double CpuSeconds(auto&& work) {
  const double start = SecondsOf(CLOCK_THREAD_CPUTIME_ID);
  work();
  return SecondsOf(CLOCK_THREAD_CPUTIME_ID) - start;
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

}  // namespace zv::bench
