/*
 * Starts a program with the frame probe preloaded and watches it from outside, through the probe's
 * log and the files under /proc.
 */
#include "tools/bench/watched_program.h"

#include <fstream>

#include "support/scoped_env.h"
#include "tools/bench/clocks.h"

namespace zv::bench {

double MemoryMiB(const std::string& pid, std::string_view field) {
  std::ifstream status("/proc/" + pid + "/status");
  for (std::string line; std::getline(status, line);) {
    // The 1 skips the colon, and stod stops at the unit: "VmHWM:   20480 kB" gives 20.
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error("The program has ended");
}

WatchedProgram::WatchedProgram(const std::vector<std::string>& arguments) {
  // The child inherits both variables, which last only until the constructor ends.
  const ScopedEnv probe("LD_PRELOAD", ZV_FRAME_PROBE);
  const ScopedEnv log("ZV_FRAME_LOG", folder_ / "frames");
  // Read from the probe's clock before the launch, so frame times include the program's loading.
  started_ = SecondsOf(CLOCK_MONOTONIC);
  process_.emplace(arguments);
}

std::vector<double> WatchedProgram::FrameTimes() const {
  std::ifstream log(folder_ / "frames");
  std::vector<double> times;
  for (double time = 0; log >> time;) times.push_back(time - started_);
  return times;
}

double WatchedProgram::PeakMiB() const {
  return MemoryMiB(Pid(), "VmHWM");
}

double WatchedProgram::CpuSeconds() const {
  double nanoseconds = 0;
  std::ifstream("/proc/" + Pid() + "/schedstat") >> nanoseconds;
  return nanoseconds / 1e9;
}

bool WatchedProgram::IsAsleep() const {
  std::string waiting_in;
  std::ifstream("/proc/" + Pid() + "/wchan") >> waiting_in;
  return waiting_in.ends_with("nanosleep");
}

}  // namespace zv::bench
