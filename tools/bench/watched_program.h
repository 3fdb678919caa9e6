#pragma once

#include <optional>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace zv::bench {

// A line of /proc/PID/status that holds a size, such as "VmHWM". `pid` may be "self".
double MemoryMiB(const std::string& pid, std::string_view field);

// A program with a window, run under the frame probe until this is destroyed.
class WatchedProgram {
 public:
  explicit WatchedProgram(const std::vector<std::string>& arguments);

  // When each frame so far was shown, in seconds from the program's start.
  std::vector<double> FrameTimes() const;
  double PeakMiB() const;
  // The processor time of its main thread so far.
  double CpuSeconds() const;
  // Whether its main thread is in a timed sleep just now.
  bool IsAsleep() const;

 private:
  std::string Pid() const { return std::to_string(process_->Pid()); }

  TempDir folder_;
  double started_ = 0;
  std::optional<ChildProcess> process_;
};

}  // namespace zv::bench
